#pragma once

#include <functional>
#include <memory>

#include "runtime/display/Clip.h"

namespace framework {

/// A horizontal percentage slider over a clip with the knob "sliderBar" and the track "line". It works for as long as
/// its owner keeps it and the clip has not left the stage.
class ScrollDragV1 {
public:
    /// The `type` whose track shows the value as its frame.
    static constexpr int kFilledTrack = 1;

    /// `callback` runs every frame while the knob is dragged.
    ScrollDragV1(runtime::Clip& clip, std::function<void()> callback);
    ScrollDragV1(const ScrollDragV1&) = delete;
    ScrollDragV1& operator=(const ScrollDragV1&) = delete;
    ~ScrollDragV1() { stopFollowing(); }

    /// A slider with a filled track that starts at `value`.
    [[nodiscard]] static std::unique_ptr<ScrollDragV1> getV1(runtime::Clip& clip, std::function<void()> callback,
                                                             double value);
    void cleanup();

    /// 0 to 100.
    int value = 0;
    int type = 0;

private:
    void startDrag();
    void endDrag();
    void stopFollowing();
    int valueAtKnob() const;
    void followKnob();

    std::shared_ptr<runtime::Clip> knob_;
    std::shared_ptr<runtime::Clip> track_;
    int lineMax;
    std::function<void()> callback_;
    runtime::Connection presses_, removal_, frames_, release_;
};

}  // namespace framework
