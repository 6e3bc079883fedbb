#pragma once

#include "screens/bases/ViewBody.h"

namespace screens {

/// The top layer of the play scene, where toasts rise above every window.
class UILayer : public ViewBody {
public:
    UILayer() { setMouseEnabled(false); }
};

}  // namespace screens
