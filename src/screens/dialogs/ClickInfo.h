#pragma once

#include <memory>

#include "screens/bases/WinCore2.h"

namespace life {
class TapBox;
class TitledBox;
}  // namespace life

namespace screens {

/// A box with one text. A tap anywhere on it, or on its veil, closes it.
class ClickInfo : public WinCore2 {
public:
    explicit ClickInfo(const std::shared_ptr<life::TapBox>& box);

    /// For a notice that stands outside the window layer: dims what lies beneath, as the veil of a window does, but
    /// lets every tap through, so the screen under it answers as before.
    void dimBeneath();
};

/// A box with a title, closed by its button.
class ClickInfoWin : public WinCore2 {
public:
    explicit ClickInfoWin(const std::shared_ptr<life::TitledBox>& box);
};

}  // namespace screens
