#pragma once

#include <functional>
#include <string_view>

#include "screens/bases/WinCore2.h"

namespace screens {

/// The window in which a new life gets its name.
class BuildRole : public WinCore2 {
public:
    /// `onNamed` runs once the name is confirmed. Without a proposal, a generated name is offered.
    explicit BuildRole(std::function<void()> onNamed, std::string_view proposal = {});

private:
    void onNewName();
    /// Confirms the name if it is one.
    void onPlay();
    void onSetName();

    runtime::TextField& nameField() const { return getTxt("nameTxt"); }

    const std::function<void()> backFun;
};

}  // namespace screens
