#pragma once

#include <string_view>

#include "screens/bases/ViewBody.h"

namespace screens {

/// A celebration icon that hops down over a window. Its frame says what is celebrated.
class EffectIcon : public ViewBody {
public:
    static constexpr char CakeUI[] = "CakeUI";

    explicit EffectIcon(std::string_view className = CakeUI);

    /// Hops on until it has left the bottom of the screen, and then closes.
    void addEffect2();
};

}  // namespace screens
