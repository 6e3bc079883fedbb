#pragma once

#include <string_view>

#include "screens/bases/ViewBody.h"

namespace screens {

/// The side panel of a debug build: the player's attributes and counts, the events run, and her parents' attributes.
class DeBugWin : public ViewBody {
public:
    DeBugWin();

    void onEvnet(std::string_view name) override;

private:
    void showLife();
};

}  // namespace screens
