#pragma once

#include <memory>

#include "screens/bases/ViewBody.h"

namespace framework {
class ScrollDragV1;
}

namespace screens {

/// The settings: volumes, theme, help, and the ways out of the life.
class SetWin : public ViewBody {
public:
    SetWin();
    ~SetWin() override;

private:
    void addSliders();
    void onSkin(int theme);
    void onSkin3();
    void showTheme();
    void onBackHome();
    void onSelectRole();
    void onNewGame();

    /// Taps on the third theme since the window opened.
    int clickNum = 0;
    /// The volumes of the music and of the effects.
    std::unique_ptr<framework::ScrollDragV1> myScrollDragV1;
    std::unique_ptr<framework::ScrollDragV1> myScrollDragV2;
};

}  // namespace screens
