/*
 * Turns taps on the two buttons into toggles and carries them to the player. Every operation ends
 * in changeSound(), which sets the volumes and frames, has the player apply them and only then
 * sends the event, so listeners see the finished state.
 */
#include "framework/sound/MusicMenu.h"

#include "framework/events/EventCore.h"
#include "framework/sound/MusicPlay.h"
#include "runtime/core/Console.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Clip.h"

namespace framework {
namespace {

int switched(int toggle) { return toggle == MusicMenu::kOn ? MusicMenu::kOff : MusicMenu::kOn; }

double volumeOf(int toggle) { return toggle == MusicMenu::kOff ? 0 : 1; }

runtime::Connection bindButton(runtime::Clip* button, void (MusicMenu::*operation)()) {
    // The empty connection still matters to init(), which stores it over the binding of an earlier
    // button.
    if (!button) return {};
    button->setHandCursor(true);
    return button->tapped.connect([operation](const runtime::PointerEvent&) { (MusicMenu::instance().*operation)(); });
}

}  // namespace

void MusicMenu::init(std::shared_ptr<runtime::Clip> backgroundButton, std::shared_ptr<runtime::Clip> effectsButton) {
    sodBtn = std::move(backgroundButton);
    musicBtn = std::move(effectsButton);
    backgroundTaps_ = bindButton(sodBtn.get(), &MusicMenu::btnClick);
    effectsTaps_ = bindButton(musicBtn.get(), &MusicMenu::onMusicBtnClick);
    if (musicBtn) musicBtn->setMouseChildren(false);
    runtime::Console::trace("sodBtn:" + (sodBtn ? sodBtn->name() : "null"));
    changeSound();
}

void MusicMenu::setButtonStatus(bool value) {
    sod = value ? kOn : kOff;
    // Going through init() binds the present buttons anew and applies the toggle.
    init(sodBtn, musicBtn);
}

void MusicMenu::btnClick() {
    sod = switched(sod);
    // With a single button both toggles move together: `sod` going from 1 to 2 takes `music` to 2
    // as well.
    if (!musicBtn) music = sod;
    changeSound();
}

void MusicMenu::onMusicBtnClick() {
    music = switched(music);
    // This is set here because changeSound() writes the effect volume only while there is no
    // effects button.
    MusicPlay::instance().effectMusicVolumeNum = volumeOf(music);
    changeSound();
}

void MusicMenu::changeSound() {
    MusicPlay& player = MusicPlay::instance();
    player.backGroundMusicVolumeNum = volumeOf(sod);
    if (sodBtn) sodBtn->gotoAndStop(sod);
    if (musicBtn) {
        musicBtn->gotoAndStop(music);
    } else {
        player.effectMusicVolumeNum = player.backGroundMusicVolumeNum;
    }
    runtime::Console::trace("sod:" + runtime::toText(sod) + "_music:" + runtime::toText(music));
    player.changeVolume();
    EventCore::sendEvent(CHANGE_MUSIC);
}

}  // namespace framework
