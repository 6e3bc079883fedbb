#pragma once

#include "framework/widgets/ButtonClip.h"
#include "framework/widgets/ImageNum.h"

namespace framework {

/// One place to reach the widget helpers.
class GUI {
public:
    static GUI& instance() { return runtime::runLong<GUI>(); }

    ButtonClip& buttonClip() const { return ButtonClip::instance(); }
    ImageNum& imageNum() const { return ImageNum::instance(); }
};

}  // namespace framework
