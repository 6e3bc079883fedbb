#pragma once

#include <functional>

#include "screens/bases/WinCore2.h"

namespace screens {

/// The window in which a new life gets its name.
class BuildRole : public WinCore2 {
public:
    /// `onNamed` runs once the name is confirmed.
    explicit BuildRole(std::function<void()> onNamed);

private:
    void onNewName();
    /// Confirms the name if it is one.
    void onPlay();
    void onSetName();

    runtime::TextField& nameField() const { return getTxt("nameTxt"); }

    const std::function<void()> backFun;
};

}  // namespace screens
