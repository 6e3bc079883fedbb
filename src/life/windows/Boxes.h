#pragma once

#include <string>

#include "life/windows/Window.h"

namespace life {

/// A box with one text that any tap closes.
class TapBox : public Window {
public:
    TapBox(std::string text, std::string skin, Action backFun = {});

    /// Leaves, then runs the callback; only the first tap does.
    void onClick();

    const std::string text;
    const std::string skin;

private:
    Action backFun_;
};

/// What a titled box shows. An empty text leaves its field alone, and so does icon 0 with the portrait.
struct BoxText {
    std::string txt1;
    std::string txt2;
    std::string txt3;
    int icon = 0;
};

/// A box with a title and a close button.
class TitledBox : public Window {
public:
    TitledBox(BoxText data, std::string skin);

    /// The close button: leaves, then runs the continuation that waits in the UI selection.
    void onExit() override;

    const BoxText myData;
    const std::string skin;
};

}  // namespace life
