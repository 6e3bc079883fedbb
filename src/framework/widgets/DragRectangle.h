#pragma once

#include <memory>
#include <vector>

#include "framework/views/ViewContainer.h"

namespace runtime {
class Shape;
}

namespace framework {

class PageNumList;

/// Scrolls a sprite by dragging: it follows the finger, coasts after a flick and springs back from beyond its limits.
/// The owner clips the content, and sets `maskPoint` and `rectMax`:
///
///     myDragRectangle = addView<DragRectangle>(myItemLayer->body(), DragRectangle::dragY);
class DragRectangle : public ViewContainer {
public:
    /// The drag bounds of a vertical and of a horizontal list.
    static constexpr runtime::Rect dragY{0, -1'000'000, 0, 10'000'000};
    static constexpr runtime::Rect dragX{-1'000'000, 0, 10'000'000, 0};
    /// Sent on the bus after every release.
    static constexpr char DRAG_Y[] = "drag_y";

    /// It works until it is closed or the content leaves the stage.
    DragRectangle(runtime::Sprite& content, const runtime::Rect& bounds);

    /// Gives the content an invisible sheet as high as the window, so that it can be grabbed between its rows.
    void addDragBG();
    /// Lets the content coast, and `offsetY` further, and holds it inside its vertical limits.
    void onNewY(double offsetY = 0);
    /// Brings the content back inside its horizontal limits.
    void onNewX();
    /// Switches horizontal paging on and shows the page dots.
    void setPageX();
    /// Snaps to the nearest page.
    void onNewPage();
    /// Widens the window and shifts the limits.
    void addOffset(double dx, double dy);

    void cleanup() override;

    /// The content.
    const std::shared_ptr<runtime::Sprite> mc;
    /// The content's limits: `y` its smallest y, `height` its greatest y, `width` how far it may travel to the left.
    runtime::Rect rectMax;
    /// The size of the window that the content shows in.
    runtime::Point maskPoint{0, 400};

    bool isPage = false;
    /// 0 for the first page, -1 for the second, and so on.
    int page = 0;
    int pageMax = 0;
    std::shared_ptr<PageNumList> myPageNumList;
    /// Where the last vertical settle was heading.
    int endY = 0;

private:
    void onPress();
    void onMove();
    void onRelease();
    void onWheel(double notches);
    void springBackY();
    void glide(runtime::TweenOptions options);
    void stopFollowing();
    void onRemoveMe();

    runtime::Rect rect;
    /// The content's position at the last press.
    runtime::Point initPoint;
    /// `y`: the content's y at the last speed sample.
    runtime::Point aPoint;
    /// The pointer moves since that sample.
    int moveTime = 10;
    /// `y`: the flick speed in pixels, positive while the content moves up.
    runtime::Point bPoint;
    /// Where the mouse wheel is taking the content, so that quick notches add up.
    std::optional<double> wheelTarget_;
    std::shared_ptr<runtime::Shape> dragSheet_;
    std::vector<runtime::Connection> listeners_;
    runtime::Connection moves_;
    runtime::Connection decay_;
};

}  // namespace framework
