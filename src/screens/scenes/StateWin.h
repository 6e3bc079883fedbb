#pragma once

#include <memory>
#include <string_view>

#include "screens/bases/ViewBody.h"

namespace screens {

/// The status screen, the hub of the game: gauges, this month's diary, the menus and the next-month button.
class StateWin : public SceneViewBody {
public:
    StateWin();

    void onEvnet(std::string_view name) override;

private:
    void showLife();
    void showDiary();
};

/// The play scene: a fresh UI selection, and the status screen.
class GamePlay : public ViewBody {
public:
    GamePlay();

    std::shared_ptr<StateWin> myStateWin;
};

}  // namespace screens
