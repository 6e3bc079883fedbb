#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "runtime/display/Clip.h"

namespace framework {

/// A two-state toggle over a clip whose frame 1 is off and frame 2 on. It works for as long as its owner keeps it and
/// the clip has not left the stage.
class RadioButtonV1 {
public:
    static constexpr int kOff = 1;
    static constexpr int kOn = 2;

    explicit RadioButtonV1(runtime::Clip& clip, int value = kOff);
    RadioButtonV1(const RadioButtonV1&) = delete;
    RadioButtonV1& operator=(const RadioButtonV1&) = delete;

    int value() const { return value_; }
    bool isOpen() const { return value_ == kOn; }
    /// These two do not call `onFunction`.
    void open() { show(kOn); }
    void close() { show(kOff); }
    /// Fills the clip's field "txt".
    void setTxtInfo(std::string_view html);

    const std::shared_ptr<runtime::Clip> mc;
    /// Free for the owner's use.
    int id = 0;
    /// Runs after every tap.
    std::function<void()> onFunction;

private:
    void show(int value);
    void onTap();

    int value_ = kOff;
    runtime::Connection taps_;
    runtime::Connection removal_;
};

}  // namespace framework
