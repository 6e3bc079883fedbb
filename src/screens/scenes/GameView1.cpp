/*
 * Launches the mini game and hides the game layer while it runs. The first launch loads the
 * module; while its loader lives, later launches only send the opening event. Success hides the
 * game layer, failure drops the loader and tells the player, and cleanup() shows the layer again.
 */
#include "screens/scenes/GameView1.h"

#include "framework/events/TZEvent.h"
#include "framework/loading/MovieLoader.h"
#include "life/state/UserData.h"
#include "runtime/display/Stage.h"
#include "screens/scenes/GameLayer.h"
#include "screens/scenes/WindowsLayer.h"

namespace screens {
namespace {

constexpr char kModule[] = "GV1.movie";

/// The module's loader, which the stage owns.
struct MiniGame {
    static MiniGame& instance() { return runtime::runLong<MiniGame>(); }

    // Weak, because the stage keeps the loader alive; an expired pointer therefore means that the
    // module must be loaded.
    std::weak_ptr<framework::MovieLoader> myMovieLoader;
};

}  // namespace

GameView1::GameView1() {
    if (MiniGame::instance().myMovieLoader.expired()) {
        loadModule();
    } else {
        sendEvent(framework::TZEvent::OPEN_GAME_XYX);
    }
    userData().newState();
    addEventListener(framework::TZEvent::EXIT_GAME_XYX);
    addEventListener(framework::TZEvent::kMiniGameFailed);
    addEventListener(UI_STATE_CHANGE);
}

void GameView1::onEvnet(std::string_view name) {
    if (name == UI_STATE_CHANGE) return onFinish();
    if (name == framework::TZEvent::kMiniGameFailed) return onLoadFailed();
    // Of the three events listened for, only EXIT_GAME_XYX gets this far.
    removeAllChild();
}

void GameView1::cleanup() {
    // Undoes onFinish(). Without it the game would stay hidden after the view is gone.
    gameLayer().setVisible(true);
    ViewBody::cleanup();
}

void GameView1::loadModule() {
    const auto loader =
        std::make_shared<framework::MovieLoader>(guard([this] { onFinish(); }), guard([this] { onLoadFailed(); }));
    // Recorded before loading starts, so that onLoadFailed() can find the loader however early it
    // is called.
    MiniGame::instance().myMovieLoader = loader;
    loader->onLoad(kModule);
    // The local pointer ends with this function; the stage's hold is what keeps the module for the
    // next launch.
    runtime::Stage::instance().addChild(loader);
}

void GameView1::onFinish() {
    userData().newState();
    gameLayer().setVisible(false);
}

void GameView1::onLoadFailed() {
    // Forgotten, so that the next launch tries again.
    if (const auto loader = std::exchange(MiniGame::instance().myMovieLoader, {}).lock()) framework::discard(*loader);
    removeAllChild();
    windowsLayer().addClickInfo("小游戏没能打开，游戏文件可能不完整。");
}

}  // namespace screens
