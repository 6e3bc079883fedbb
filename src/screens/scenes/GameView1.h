#pragma once

#include <string_view>

#include "screens/bases/ViewBody.h"

namespace screens {

/// Brings in the gem mini-game, and keeps the life hidden until the player leaves it. The module is loaded the first
/// time and stays on the stage for the rest of the run.
class GameView1 : public ViewBody {
public:
    GameView1();

    void onEvnet(std::string_view name) override;
    void cleanup() override;

private:
    void loadModule();
    void onFinish();
    void onLoadFailed();
};

}  // namespace screens
