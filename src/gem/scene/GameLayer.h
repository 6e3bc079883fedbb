#pragma once

#include <memory>

#include "gem/bases/ViewBody.h"

namespace gem {

class UILayer;
class WindowsLayer;

/// The module's scene controller: it starts a board when the host asks for one, and clears both trees when it is left.
class GameLayer : public ViewBody {
public:
    GameLayer();

    void onEvnet(std::string_view name) override;

    /// Replaces whatever shows by a fresh board.
    void onPlay();
    void onPlayAgian() { onPlay(); }
    void onNextLevel() { onPlay(); }
    /// False holds the game and the GPU scene, true lets them run.
    static void onPause(bool running = false);
    /// Clears both trees. The game runs afterwards, even if the board was paused.
    void onBackHome();
    /// Clears both trees and gives the screen back to the host.
    void leave();

    /// The layers of the current board, bottom to top; null while there is none.
    std::shared_ptr<ViewBody> myMapLayer;
    std::shared_ptr<UILayer> myUILayer;
    std::shared_ptr<WindowsLayer> myWindowsLayer;
    std::shared_ptr<ViewBody> myEffectLayer;
};

}  // namespace gem
