#pragma once

#include "runtime/core/RunScope.h"
#include "runtime/core/Signal.h"

namespace screens {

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
