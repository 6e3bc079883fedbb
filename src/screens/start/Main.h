#pragma once

#include "runtime/core/RunScope.h"
#include "runtime/core/Signal.h"
#include "screens/bases/ViewBody.h"

namespace screens {

/// The life simulation's view on the world's ui layer. It is empty.
class UITopLayer : public ViewBody {};

/// Starts the game once its libraries and workbook are there, and keeps it silent while it is in the background.
class Main {
public:
    static Main& instance() { return runtime::runLong<Main>(); }

    void init();

private:
    static void onActivate(bool active);

    runtime::Connection activation_;
};

}  // namespace screens
