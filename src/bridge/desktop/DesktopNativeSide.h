#pragma once

#include <deque>
#include <memory>
#include <string>

#include "bridge/native/NativeEndpoint.h"

namespace bridge {

class StandInPanel;

/// The native side of the desktop. It shows no advert, takes no payment and logs in to no store: labelled panels stand
/// in for the first two, one at a time and in the order they were asked for, and a login succeeds at once.
class DesktopNativeSide : public NativeSide {
public:
    /// Puts a new one behind the game's extension.
    static void install();

    runtime::Value call(const NativeCall& call) override;

private:
    void dataManage(int code, const runtime::Value& key);
    void enqueue(std::shared_ptr<StandInPanel> panel);
    void showNextPanel();
    static void showToast(const std::string& text);

    /// The first is on the stage.
    std::deque<std::shared_ptr<StandInPanel>> panels_;
    runtime::Connection answer_;
};

}  // namespace bridge
