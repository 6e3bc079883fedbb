/*
 * Takes the game's volumes to zero and back, and passes a separate on/off request to the stage's
 * document. The shared muted_ flag tells one changeMusic() call what the last one did.
 */
#include "bridge/start/SoundManage.h"

#include "bridge/start/MobileStage.h"
#include "framework/sound/MusicMenu.h"
#include "framework/sound/MusicPlay.h"
#include "framework/world/TOQTimeline.h"

namespace bridge {

using framework::MusicMenu;

void SoundManage::changeMusic(bool on) {
    auto& player = framework::MusicPlay::instance();
    bool& muted = runtime::runLong<SoundManage>().muted_;
    if (on) {
        const auto& menu = MusicMenu::instance();
        // Each volume comes back only if its own menu setting is on; otherwise the player's
        // present value stays.
        if (menu.sod == MusicMenu::kOn) player.backGroundMusicVolumeNum = player.old_backGroundMusicVolumeNum;
        if (menu.musicBtn && menu.music == MusicMenu::kOn)
            player.effectMusicVolumeNum = player.old_effectMusicVolumeNum;
    } else {
        // Only the first mute saves the volumes; a repeated one leaves the saved pair alone.
        if (!muted) {
            player.old_backGroundMusicVolumeNum = player.backGroundMusicVolumeNum;
            player.old_effectMusicVolumeNum = player.effectMusicVolumeNum;
        }
        player.setVolume(0, 0);
    }
    muted = !on;
    player.changeVolume();
}

void SoundManage::changeMusic2(bool on) {
    const auto document =
        std::dynamic_pointer_cast<framework::TOQTimeline>(MobileStage::instance().myDisplayObject.lock());
    if (document && (!on || document->soundValue() == MusicMenu::kOn)) document->setSound(on);
}

}  // namespace bridge
