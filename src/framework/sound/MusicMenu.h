#pragma once

#include <memory>

#include "runtime/core/RunScope.h"
#include "runtime/core/Signal.h"

namespace runtime {
class Clip;
}

namespace framework {

/// The on/off toggles of the background music (`sod`) and of the effects (`music`), and the two buttons for them.
class MusicMenu {
public:
    /// A toggle's value, which is also the frame that its button shows.
    static constexpr int kOn = 1;
    static constexpr int kOff = 2;
    /// Sent after every change of the toggles.
    static constexpr char CHANGE_MUSIC[] = "change_music";

    static MusicMenu& instance() { return runtime::runLong<MusicMenu>(); }

    /// Binds the buttons, in place of any bound before, and applies the toggles.
    void init(std::shared_ptr<runtime::Clip> backgroundButton, std::shared_ptr<runtime::Clip> effectsButton = nullptr);
    /// Switches the background music.
    void setButtonStatus(bool value);
    void btnClick();
    void onMusicBtnClick();
    /// Sets the volumes and the buttons' frames from the toggles.
    void changeSound();

    std::shared_ptr<runtime::Clip> sodBtn;
    /// While there is none, the effect volume follows the background volume.
    std::shared_ptr<runtime::Clip> musicBtn;
    int sod = kOn;
    int music = kOn;

private:
    runtime::Connection backgroundTaps_;
    runtime::Connection effectsTaps_;
};

}  // namespace framework
