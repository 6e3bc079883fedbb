#pragma once

#include <memory>
#include <string>

#include "screens/bases/WinCore2.h"
#include "screens/dialogs/CardLayout.h"

namespace framework {
class RadioButtonV1;
}

namespace life {
class YesNoDialog;
}

namespace screens {

/// Shows a question in its skin, and passes its up to four buttons and its checkbox on to the rules.
class YesNoWin : public WinCore2 {
public:
    explicit YesNoWin(std::shared_ptr<life::YesNoDialog> dialog);
    ~YesNoWin() override;

    void cover(double top, double bottom) override { layout_.cover(top, bottom); }

private:
    void showHead();
    void showTexts();
    void showButtons();
    void addRadioButtonV1();
    void showAdvertWait(const std::string& line);

    const std::shared_ptr<life::YesNoDialog> dialog_;
    /// A skin without a body has its whole question in the title.
    CardLayout layout_{*this, findTxt("txt2") ? "txt2" : "txt1"};
    std::unique_ptr<framework::RadioButtonV1> checkbox_;
};

}  // namespace screens
