#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "screens/bases/ListCore.h"

namespace screens {

/// What the windows of a friend and of a child share: they are drawn again after every broadcast and every action.
class PersonWin : public ListCore {
public:
    void onEvnet(std::string_view) override { onInfo(); }

protected:
    explicit PersonWin(std::string_view className);

    /// Draws the person.
    virtual void onInfo() = 0;
    /// An operation that is followed by onInfo().
    void addAction(std::string name, std::function<void()> action);
    /// Greys out a part of the window for as long as that stays open.
    static void disable(runtime::Clip& part);
};

}  // namespace screens
