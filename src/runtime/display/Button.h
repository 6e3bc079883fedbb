#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"

namespace runtime {

/// A simple button: it shows one of three objects as the pointer comes, presses and goes, under a hand cursor.
class Button : public DisplayObject {
public:
    struct States {
        std::shared_ptr<DisplayObject> up, over, down;
        /// Where it takes the pointer. Any state that is missing is `up`.
        std::shared_ptr<DisplayObject> hit;
    };

    explicit Button(States states = {});

    void setStates(States states);
    /// The state that shows now; null for a button without states.
    const std::shared_ptr<DisplayObject>& shownState() const;

protected:
    Rect contentBounds() const override;
    void drawContent(Canvas& canvas, const Paint& paint) const override;
    Hit hitContent(Point point) override;

private:
    States states_;
    bool over_ = false;
    bool down_ = false;
};

}  // namespace runtime
