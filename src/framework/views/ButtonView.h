#pragma once

#include "framework/views/ViewContainer.h"

namespace framework {

/// A view of one self-drawn text button.
class ButtonView : public ViewContainer {
public:
    ButtonView(std::string_view label, Callback onClick);

    Callback onClickFunction;
};

}  // namespace framework
