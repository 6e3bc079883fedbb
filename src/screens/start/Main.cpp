/*
 * Sets the global view options, opens the save store and puts the game and its top layer on the
 * stage. From then on it follows the application's activity, silencing the sound while the game is
 * inactive.
 */
#include "screens/start/Main.h"

#include "framework/sound/MusicMenu.h"
#include "framework/sound/MusicPlay.h"
#include "framework/views/BlackBackground.h"
#include "framework/world/WorldManage.h"
#include "life/state/SlotTable.h"
#include "life/state/UserData.h"
#include "runtime/display/Stage.h"
#include "screens/scenes/GameLayer.h"

namespace screens {

void Main::init() {
    using framework::BlackBackground;
    using framework::MouseEffectUtils;
    MouseEffectUtils::settings().buttonMoveEffectType = MouseEffectUtils::Settings::kGrowAndShift;
    BlackBackground::settings().type = BlackBackground::Settings::kOversized;
    // A game that has an effects switch keeps the two volumes apart.
    framework::MusicMenu::instance().musicBtn = std::make_shared<runtime::Clip>();
    // Opened before the layers are added, since their screens read the save slots.
    life::SlotTable::openStore();

    framework::WorldManage::instance().game->addChild(GameLayer::shared());
    framework::WorldManage::instance().ui->addView<UITopLayer>();
    activation_ = runtime::Stage::instance().activeChanged.connect(onActivate);
}

void Main::onActivate(bool active) {
    if (active) return life::userData().newState();
    // Mutes the player without writing to the volumes in the user data, so the player's settings
    // are still there when newState() is called on the return.
    framework::MusicPlay::instance().setVolume(0, 0);
}

}  // namespace screens
