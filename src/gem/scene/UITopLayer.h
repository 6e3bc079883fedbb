#pragma once

#include "framework/events/TZEvent.h"
#include "gem/bases/ViewBody.h"

namespace gem {

/// The module's view on the world's ui layer. It stays there for the run, takes no taps, and hides between visits.
class UITopLayer : public ViewBody {
public:
    UITopLayer() : ViewBody("UiUIXC") {
        setMouseChildren(false);
        addEventListener(framework::TZEvent::OPEN_GAME_XYX);
        addEventListener(framework::TZEvent::EXIT_GAME_XYX);
    }

    void onEvnet(std::string_view name) override { setVisible(name == framework::TZEvent::OPEN_GAME_XYX); }
};

}  // namespace gem
