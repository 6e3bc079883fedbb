#pragma once

#include "gem/bases/ViewBody.h"

namespace gem {

/// Holds the board while it is open. The board's end check goes on, so the end window can open above it.
class Pause : public ViewBody {
public:
    Pause();

private:
    void onPlay();
};

}  // namespace gem
