/*
 * Forwards taps on a button it builds to onClickFunction, which is read at tap time and so may be
 * replaced or emptied later.
 */
#include "framework/views/ButtonView.h"

#include "framework/debug/TestButton.h"

namespace framework {

ButtonView::ButtonView(std::string_view label, Callback onClick) : onClickFunction(std::move(onClick)) {
    const auto button = std::make_shared<TestButton>(label);
    body().addChild(button);
    keep(button->tapped.connect([this](const runtime::PointerEvent&) {
        if (onClickFunction) onClickFunction();
    }));
}

}  // namespace framework
