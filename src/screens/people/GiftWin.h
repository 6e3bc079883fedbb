#pragma once

#include "screens/bases/ListCore.h"

namespace screens {

/// The gifts that the current character has given the player.
class GiftWin : public ListCore2 {
public:
    GiftWin();
};

/// A received gift and its count, with the button that sells or uses one.
class GiftItem : public ItemCore {
public:
    GiftItem();

private:
    void onInit() override;
};

}  // namespace screens
