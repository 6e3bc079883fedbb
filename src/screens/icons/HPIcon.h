#pragma once

#include "screens/bases/ViewBody.h"

namespace screens {

/// The bar of a list row. It grows from nothing to `rate`, which fills it at 1.
class HPIcon : public ViewBody {
public:
    explicit HPIcon(double rate);
};

}  // namespace screens
