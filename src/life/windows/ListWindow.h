#pragma once

#include <memory>
#include <string>
#include <vector>

#include "life/records/Fwd.h"
#include "life/windows/Window.h"

namespace life {

using RowList = std::vector<std::shared_ptr<ParameterSheet>>;

/// A full-screen list of records.
struct ListWindow : Window {
    enum class Rows {
        Entries,     ///< menu rows and activities; a tap is WrokManage::onRowTapped
        Attributes,  ///< the player's attributes; they take no taps
        Shop,        ///< VIP shop records; a tap is StoreManage::offer
        Charity,     ///< received gifts; a tap is GiftActions::offerToCharity
    };

    Rows kind = Rows::Entries;
    std::string title;
    RowList rows;
};

}  // namespace life
