#pragma once

#include "framework/views/ViewContainer.h"
#include "gem/bases/Shared.h"

namespace gem {

/// The base of the module's display-list views. Only what is inside one takes taps, never the view itself, so that all
/// other taps reach the board beneath the display list.
class ViewBody : public framework::ViewContainer {
public:
    explicit ViewBody(std::string_view className = {}) : ViewContainer(className) { setMouseEnabled(false); }
};

}  // namespace gem
