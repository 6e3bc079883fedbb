#pragma once

#include "runtime/text/TextField.h"

namespace framework {

/// Shows how many frames the last second had. The game does not sleep while one exists.
class FrameRateMeter : public runtime::TextField {
public:
    FrameRateMeter();

private:
    int frames_ = 0;
    runtime::Connection counting_;
    runtime::Connection showing_;
};

}  // namespace framework
