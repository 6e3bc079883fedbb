#pragma once

#include <memory>
#include <string_view>

#include "screens/bases/ListCore.h"

namespace screens {

/// The window of every menu and list: a title, the player's savings and stamina, and one kind of row.
class Win1 : public ListCore {
public:
    explicit Win1(const std::shared_ptr<life::ListWindow>& list);

    void onEvnet(std::string_view) override { onUserInfo(); }

private:
    void onUserInfo();
};

}  // namespace screens
