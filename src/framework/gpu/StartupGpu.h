#pragma once

#include <functional>
#include <memory>

#include "framework/events/EventCore.h"
#include "runtime/scene/GpuScene.h"

namespace framework {

/// Starts the GPU engine and, on a phone, fits its viewport and the display list's world to the screen together.
///
/// The show modes count in the screen's pixels, so they are for a stage that is shown unscaled.
class StartupGpu : public EventCore {
public:
    /// Leaves the fitting to the window, which scales the stage and both trees with it.
    static constexpr int kFittedByWindow = 0;
    /// Fills the screen.
    static constexpr int SHOW_MODE1 = 1;
    /// Fits the width, keeps the aspect and centres vertically.
    static constexpr int SHOW_MODE2 = 2;
    /// Fits the stage's own size.
    static constexpr int SHOW_MODE3 = 3;
    static constexpr char EXIT_GPU[] = "EXIT_GPU";

    explicit StartupGpu(runtime::Stage& stage, int showMode = SHOW_MODE1);

    /// The three show modes.
    void screenSize();
    void screenWidthSize();
    void screenWidthSize3();
    /// Stretches both trees to this size.
    void setScreenWidthSize(double width = 680, double height = 500);
    /// From now on both trees follow the stage's size.
    void addEvent();
    void showStats(bool shown = true);

    /// Any event that it has been subscribed to disposes the engine.
    void onEvnet(std::string_view) override { myGpu->dispose(); }

    const std::shared_ptr<runtime::GpuScene> myGpu;
    /// Called once the engine has its context, which is never during the constructor.
    std::function<void()> onStartup;

private:
    void onContextCreated();
    void onResize();
    /// Gives the viewport this size, centred in `room`, and the world the same offset and the viewport's width.
    void centre(double width, double height, double room);

    runtime::Stage& stage_;
    std::shared_ptr<runtime::DisplayObject> stats_;
    runtime::Connection context_;
    runtime::Connection resizes_;
};

}  // namespace framework
