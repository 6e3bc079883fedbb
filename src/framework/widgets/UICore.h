#pragma once

#include "framework/views/ViewContainer.h"

namespace framework {

/// The base of the framework's widget views.
class UICore : public ViewContainer {
public:
    using ViewContainer::ViewContainer;
};

}  // namespace framework
