#pragma once

#include "screens/bases/ItemCore.h"

namespace screens {

/// The row of an attribute: its name and its gauge, as they were when the list opened.
class Item2 : public ItemCore {
public:
    Item2() : ItemCore("ItemUI2") {}

private:
    void onInit() override;
};

/// A row of the VIP shop.
class StoreItem : public ItemCore {
public:
    StoreItem();

private:
    void onInit() override;
    void onClick() override;
};

/// A received gift that can be given to the charity sale.
class GiftStoreItem : public ItemCore {
public:
    GiftStoreItem();

private:
    void onInit() override;
    void onClick() override;
};

}  // namespace screens
