#pragma once

#include <memory>

#include "screens/bases/WinCore2.h"
#include "screens/dialogs/CardLayout.h"

namespace life {
class TapBox;
class TitledBox;
}  // namespace life

namespace screens {

/// A box with one text. A tap anywhere on it, or on its veil, closes it.
class ClickInfo : public WinCore2 {
public:
    explicit ClickInfo(const std::shared_ptr<life::TapBox>& box);

    void cover(double top, double bottom) override { layout_.cover(top, bottom); }

private:
    CardLayout layout_{*this};
};

/// A box with a title, closed by its button.
class ClickInfoWin : public WinCore2 {
public:
    explicit ClickInfoWin(const std::shared_ptr<life::TitledBox>& box);

    void cover(double top, double bottom) override { layout_.cover(top, bottom); }

private:
    CardLayout layout_{*this};
};

}  // namespace screens
