/*
 * Lives a life without a display: a slot is opened, its life gets a name if it has none, and a new
 * window layer is entered before the play actions start.
 */
#include "life/headless/HeadlessGame.h"

#include "life/actions/StatusActions.h"
#include "life/config/InfoConfig.h"
#include "life/state/GameData.h"
#include "life/state/SlotTable.h"
#include "life/state/SystemData.h"

namespace life {

HeadlessGame::HeadlessGame() { musicData().setOutput(this); }

HeadlessGame::~HeadlessGame() {
    // The lookup can give null, so the output is cleared only while the music object still exists.
    if (MusicData* music = runtime::runLongIfAlive<MusicData>()) music->setOutput(nullptr);
}

void HeadlessGame::play(int slot) {
    GameData::allUserLocalData().open(slot);
    GameData& life = gameData();
    if (!life.buildName) {
        life.name = InfoConfig::getName();
        life.buildName = true;
    }
    enterPlayScene();
    StatusActions::onEnterPlay();
}

void HeadlessGame::enterPlayScene() {
    layer_ = std::make_shared<HeadlessWindows>();
    layer_->toasted.connect([this](const std::string& text) { toasted.emit(text); }).detach();
    enterScene(layer_);
    inPlay_ = true;
    SystemData::init();
}

void HeadlessGame::onBackHome() {
    layer_->closeAllWindows();
    enterScene({});
    inPlay_ = false;
}

}  // namespace life
