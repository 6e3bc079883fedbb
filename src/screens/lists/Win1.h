#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "screens/bases/ListCore.h"

namespace screens {

/// The window of every menu and list: a title, the player's savings and stamina, and one kind of row. It can host a
/// view of another kind in place of the rows, under the same title and header.
class Win1 : public ListCore {
public:
    /// One row of the list's kind for each of its records.
    explicit Win1(const std::shared_ptr<life::ListWindow>& list);
    /// The view where the rows would be. The window lists nothing and is not the one that the rules close.
    Win1(std::string title, std::shared_ptr<ViewBody> hosted);

    void onEvnet(std::string_view) override { onUserInfo(); }

private:
    Win1(const std::shared_ptr<life::ListWindow>& list, std::shared_ptr<ViewBody> hosted);

    void addRows(const life::ListWindow& list);
    void showTitle(const std::string& title);
    void onUserInfo();
};

}  // namespace screens
