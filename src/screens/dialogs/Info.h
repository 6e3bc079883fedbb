#pragma once

#include <string_view>

#include "screens/bases/ViewBody.h"

namespace screens {

/// A toast: it lingers for a second above those that are showing, and then flies away.
class Info : public ViewBody {
public:
    explicit Info(std::string_view text);

    void cleanup() override;

private:
    /// The number of toasts on screen.
    static int& num();
};

}  // namespace screens
