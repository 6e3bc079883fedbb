/*
 * Adds up frame signals and once a second shows the sum, setting it back to 0 in the same
 * exchange, so that each reading covers just the frames since the one before.
 */
#include "framework/debug/FrameRateMeter.h"

#include "runtime/core/Numbers.h"
#include "runtime/core/Scheduler.h"

namespace framework {

FrameRateMeter::FrameRateMeter() : TextField(72, 26, {.color = 0xFFFFFF}) {
    setBackground(0x000000);
    setMouseEnabled(false);
    runtime::Scheduler& scheduler = runtime::Scheduler::instance();
    counting_ = scheduler.enterFrame.connect([this] { ++frames_; });
    showing_ = scheduler.every(1000, [this] { setText(runtime::toText(std::exchange(frames_, 0)) + " fps"); });
}

}  // namespace framework
