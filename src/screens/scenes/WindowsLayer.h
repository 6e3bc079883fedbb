#pragma once

#include <memory>
#include <string>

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

    /// Opens a window on top. The pop-up windows and the settings below it go out of focus until it is gone: they
    /// stay in their places, and what shows of them around the front one reads as lying behind it.
    template <class Kind, class... Arguments>
    std::shared_ptr<Kind> addOnTop(Arguments&&... arguments) {
        auto window = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
        putOnTop(window);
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
    void putOnTop(const std::shared_ptr<framework::View>& window);
};

}  // namespace screens
