#pragma once

#include <memory>
#include <vector>

#include "runtime/core/RunScope.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/VideoPlane.h"

namespace runtime {

/// The root of the display list, one to a run. It is 480 x 800 in its own coordinates; the window scales it.
class Stage : public Sprite {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 800;
    static constexpr Rect kArea{0, 0, kWidth, kHeight};
    static constexpr Rgb kBackground = 0xFFFFFF;

    /// ShowAll keeps the aspect, with bars where the window is too wide or high; ExactFit stretches.
    enum class ScaleMode { ShowAll, ExactFit };
    /// At Low, pictures in motion are stretched without smoothing; the others draw alike.
    enum class Quality { Low, Medium, High, Best };

    static Stage& instance() { return runLong<Stage>(); }
    Stage();

    int stageWidth() const { return kWidth; }
    int stageHeight() const { return kHeight; }
    /// What is shown and takes the pointer: the stage, and the margin to its right.
    Rect shownArea() const { return areaWithMargin(margin); }
    static Rect areaWithMargin(double margin) { return {0, 0, kWidth + margin, kHeight}; }
    /// Room for a debug build's tools.
    double margin = 0;
    /// The size of the screen in device pixels, which the window fills in.
    int fullScreenWidth = kWidth;
    int fullScreenHeight = kHeight;

    /// The window follows these.
    ScaleMode scaleMode = ScaleMode::ShowAll;
    Quality quality = Quality::High;
    bool fullScreen = false;

    /// Where the pointer was last reported, in stage coordinates.
    Point pointer() const;

    Signal<Key> keyPressed;
    /// The application has come to the front (true) or gone to the background (false).
    Signal<bool> activeChanged;
    /// The window has another size.
    Signal<> resized;
    /// A right click, at that point of the stage.
    Signal<Point> contextMenuRequested;

    VideoPlane& videoPlane() { return videoPlane_; }
    /// Shows a scene beneath the display list, above those added before, for as long as the connection is kept.
    Connection addUnderlay(Underlay& underlay);
    /// Bottom to top, without the video plane.
    std::vector<Underlay*> underlays() const;

    /// The background, the video plane, the underlays and the display list, in stage coordinates.
    Canvas drawAll() const;
    /// The object that takes the pointer at a point; the stage when no other does.
    DisplayObject& targetAt(Point point);

private:
    struct UnderlayLink : Connection::Link {
        Underlay* underlay = nullptr;
    };

    /// Owns nothing: it lets the stage be referred to like any other display object.
    std::shared_ptr<Stage> self_;
    VideoPlane videoPlane_;
    std::vector<std::shared_ptr<UnderlayLink>> underlays_;
};

}  // namespace runtime
