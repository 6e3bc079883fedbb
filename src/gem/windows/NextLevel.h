#pragma once

#include "gem/scene/GameLayer.h"

namespace gem {

/// The banner of a board that has reached the target. It slides in, and a fresh board follows.
class NextLevel : public ViewBody {
public:
    NextLevel() : ViewBody("NextLevelUI") {
        setY(kStartY);
        addTweenTo(kSlideSeconds, {.y = 0}, [] { gameLayer().onNextLevel(); });
    }

private:
    static constexpr double kStartY = -300;
    static constexpr double kSlideSeconds = 1;
};

}  // namespace gem
