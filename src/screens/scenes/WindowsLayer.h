#pragma once

#include <memory>
#include <string>
#include <utility>

#include "life/windows/WindowLayer.h"
#include "screens/bases/ViewBody.h"

namespace screens {

class WinCore2;

/// A scene's stack of windows. It builds the view of each window that the rules open, and the windows that have no
/// rules of their own. Every window opens at once, on top of those that are open.
class WindowsLayer : public ViewBody, public life::WindowLayer {
public:
    WindowsLayer() { setMouseEnabled(false); }

    void addSet();
    void addHelp(int page);
    /// The page of advice, once an advert has been watched.
    void addHelpForAdvert();
    void addCJ();
    void addCJVIPWin();
    void addMaryInfo();

    void addBoyWin() override;
    void addChildWin() override;
    void addGameOverWin() override;
    void addGameView() override;
    void closeAllWindows() override { removeAllChild(false); }

    /// Opens a pop-up window on top that hides the pop-ups beneath it.
    template <class Kind, class... Arguments>
    std::shared_ptr<Kind> addOver(Arguments&&... arguments) {
        auto window = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
        coverBeneath(*window);
        addChild(window);
        return window;
    }

private:
    void showToast(const std::string& text) override;
    void showList(std::shared_ptr<life::ListWindow> list) override;
    void showDialog(std::shared_ptr<life::YesNoDialog> dialog) override;
    void showWedding(std::shared_ptr<life::WeddingDialog> wedding) override;
    void showTapBox(std::shared_ptr<life::TapBox> box) override;
    void showTitledBox(std::shared_ptr<life::TitledBox> box) override;

    /// Adds the window with the standard entrance.
    void addListWin(const std::shared_ptr<WinCore2>& window);
    /// Lets the window's card reach over the pop-ups that are open, down to the first window that fills the screen.
    void coverBeneath(WinCore2& window) const;
};

}  // namespace screens
