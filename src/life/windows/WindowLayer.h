#pragma once

#include <memory>
#include <string>

#include "life/windows/Boxes.h"
#include "life/windows/ListWindow.h"
#include "life/windows/YesNoDialog.h"

namespace life {

class WeddingDialog;

/// The catalogue of windows that rules and screens open. It builds each window's rule side and hands it to whoever
/// shows it: the screens, or a stand-in with no display. Every window opens at once, on top of those already open.
class WindowLayer {
public:
    virtual ~WindowLayer() = default;

    /// A rising toast; nothing for an empty text.
    void addInfo(const std::string& text);

    /// Lists of the rows and the title in the UI selection.
    void addWin1();
    void addStoreWin();
    void addGiftStoreItem();
    void addAttributeWin();

    using Dialog = std::shared_ptr<YesNoDialog>;
    using Model = std::shared_ptr<YesNoData>;
    /// A plain question in the skin, and on the frame, of that number.
    Dialog addYesNoWinString1(std::string text, Action okFun = {}, int number = 1, Action noFun = {});
    Dialog addYesNoWinString(std::string title, std::string text, Action okFun = {}, int frame = 1, Action noFun = {});
    /// The one entry that keeps the skin which was set last, usually by the model's preset.
    Dialog addYesNoDataWin(Model model, Action okFun, int frame = 1, Action noFun = {}, int type = 0);
    Dialog addYesNoWin(Model model, Action okFun, int frame = 1, Action noFun = {});
    Dialog addYesNoWin3(Model model, Action okFun, int frame = 1, Action noFun = {});
    std::shared_ptr<WeddingDialog> addMaryWin(Model model, Action okFun, Action noFun);

    using Box = std::shared_ptr<TapBox>;
    Box addClickInfo(std::string text, Action fun = {});
    Box addClickInfo3(std::string text);
    Box addClickInfo4(std::string text);
    Box addClickInfo5(std::string text);
    Box addClickInfoSetUI(std::string text, int number, Action fun = {});

    void addClickInfoWin1(BoxText data);
    void addClickInfoWin2(BoxText data);
    void addClickTitleInfo(std::string title, std::string text);
    void addClickInfoWin4(BoxText data, int number);

    /// The panel of the current character.
    virtual void addBoyWin() = 0;
    /// The panel of the current menu row's child.
    virtual void addChildWin() = 0;
    /// The life-over window.
    virtual void addGameOverWin() = 0;
    /// The view that brings in the gem mini-game.
    virtual void addGameView() = 0;
    /// Destroys every window at once; the layer stays usable.
    virtual void closeAllWindows() = 0;

protected:
    /// Each puts the window on top. Dialogs and boxes get the standard entrance; the catalogue broadcasts afterwards.
    virtual void showToast(const std::string& text) = 0;
    virtual void showList(std::shared_ptr<ListWindow> list) = 0;
    virtual void showDialog(std::shared_ptr<YesNoDialog> dialog) = 0;
    virtual void showWedding(std::shared_ptr<WeddingDialog> wedding) = 0;
    virtual void showTapBox(std::shared_ptr<TapBox> box) = 0;
    virtual void showTitledBox(std::shared_ptr<TitledBox> box) = 0;

private:
    void addList(ListWindow::Rows kind);
    Box addTapBox(std::string text, std::string skin, Action fun = {});
    void addTitledBox(BoxText data, std::string skin);
};

}  // namespace life
