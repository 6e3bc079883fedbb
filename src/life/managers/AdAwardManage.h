#pragma once

#include <memory>
#include <string>

#include "life/managers/ManageCore.h"
#include "life/windows/Window.h"
#include "life/windows/YesNoData.h"

namespace life {

/// The one gate for rewards that are earned by watching a video. It holds the reward of the latest request, pays it at
/// most once, and drops it when the player leaves the life that asked for it.
class AdAwardManage : public ManageCore {
public:
    /// The cooldown between two videos, in seconds.
    static constexpr int timeMax = 40;

    static AdAwardManage& instance() { return runtime::runLong<AdAwardManage>(); }
    AdAwardManage();

    void onEvnet(std::string_view name) override;

    /// Asks for a video at once.
    void addGiftADPlay(Action reward);
    /// Offers a video in the plain yes/no skin.
    void addGiftAD(Action reward, std::shared_ptr<YesNoData> offer);
    /// Offers a video in the skin that the offer's preset chose.
    void addYesNoWin5(Action reward, std::shared_ptr<YesNoData> offer);
    /// The reward that waits for a video will not be paid.
    void withdraw() { backFun_ = nullptr; }

    /// Whether the cooldown has passed; tells the wait when it has not.
    bool isTime();
    /// The video request.
    void onYes();
    void onAward();
    void onCloseAD();
    /// A notice above every scene.
    void addInfo(std::string text);

    /// Seconds since the last video request. A run starts past the cooldown, so its first video may come at once.
    int time = 60;

private:
    void keep(Action reward);

    Action backFun_;
    std::weak_ptr<GameData> life_;
    std::weak_ptr<void> stay_;
};

}  // namespace life
