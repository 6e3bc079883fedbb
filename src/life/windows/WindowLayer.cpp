/*
 * Builds the rule objects of lists, dialogs and boxes and passes them to the virtual show
 * functions, which put them on screen. The dialog helpers differ mainly in the skin they set
 * before they meet in `addYesNoDataWin`; the box helpers likewise meet in `addTapBox` or
 * `addTitledBox`. A dialog reads the shared skin setting while it is constructed, so the setting
 * has to be written first. The current list and dialog are also recorded in the system data.
 */
#include "life/windows/WindowLayer.h"

#include "life/state/Shared.h"
#include "life/state/SystemData.h"
#include "life/windows/Skins.h"
#include "life/windows/WeddingDialog.h"

namespace life {

void WindowLayer::addInfo(const std::string& text) {
    if (!text.empty()) showToast(text);
}

void WindowLayer::addWin1() { addList(ListWindow::Rows::Entries); }
void WindowLayer::addStoreWin() { addList(ListWindow::Rows::Shop); }
void WindowLayer::addGiftStoreItem() { addList(ListWindow::Rows::Charity); }
void WindowLayer::addAttributeWin() { addList(ListWindow::Rows::Attributes); }

// Title and rows are taken from the UI selection at this moment, so the caller fills the selection
// before asking for a list. `kind` is what tells the four list windows apart.
void WindowLayer::addList(ListWindow::Rows kind) {
    SystemData& selection = systemData();
    auto list = std::make_shared<ListWindow>();
    list->kind = kind;
    list->title = selection.titleTxt;
    list->rows = selection.selectArray;
    selection.myWin1 = list;
    showList(std::move(list));
}

WindowLayer::Dialog WindowLayer::addYesNoWinString1(std::string text, Action okFun, int number, Action noFun) {
    const Model model = systemData().addYesNoData();
    model->txt1 = std::move(text);
    model->addYes12();
    // This goes straight to `addYesNoDataWin`, since `addYesNoWin` would replace the numbered skin
    // with the standard one.
    YesNoDialog::setClassName(Skin::yesNo(number));
    return addYesNoDataWin(model, std::move(okFun), number, std::move(noFun));
}

WindowLayer::Dialog WindowLayer::addYesNoWinString(std::string title, std::string text, Action okFun, int frame,
                                                   Action noFun) {
    return addYesNoWin(YesNoData::plain(std::move(title), std::move(text)), std::move(okFun), frame, std::move(noFun));
}

WindowLayer::Dialog WindowLayer::addYesNoDataWin(Model model, Action okFun, int frame, Action noFun, int type) {
    auto dialog = std::make_shared<YesNoDialog>(std::move(model), std::move(okFun), frame, std::move(noFun), type);
    // The dialog is recorded before it is shown and before the broadcast, so code that reacts to
    // either already finds it as the current one.
    systemData().myYesNoWin = dialog;
    showDialog(dialog);
    broadcastStateChange();
    return dialog;
}

WindowLayer::Dialog WindowLayer::addYesNoWin(Model model, Action okFun, int frame, Action noFun) {
    // This overrides any skin that a preset of the model has set; a model whose preset skin
    // matters goes through `addYesNoDataWin` instead.
    YesNoDialog::setClassName(Skin::YesNo);
    return addYesNoDataWin(std::move(model), std::move(okFun), frame, std::move(noFun));
}

WindowLayer::Dialog WindowLayer::addYesNoWin3(Model model, Action okFun, int frame, Action noFun) {
    YesNoDialog::setClassName(Skin::TwoAnswers);
    return addYesNoDataWin(std::move(model), std::move(okFun), frame, std::move(noFun));
}

std::shared_ptr<WeddingDialog> WindowLayer::addMaryWin(Model model, Action okFun, Action noFun) {
    // The base constructor copies the skin, so setting it after `make_shared` would affect the
    // next dialog and not this one.
    YesNoDialog::setClassName(Skin::Wedding);
    auto wedding = std::make_shared<WeddingDialog>(std::move(model), std::move(okFun), std::move(noFun));
    systemData().myYesNoWin = wedding;
    showWedding(wedding);
    return wedding;
}

WindowLayer::Box WindowLayer::addClickInfo(std::string text, Action fun) {
    return addTapBox(std::move(text), Skin::Box, std::move(fun));
}

WindowLayer::Box WindowLayer::addClickInfo3(std::string text) { return addTapBox(std::move(text), Skin::GiftBox); }
WindowLayer::Box WindowLayer::addClickInfo4(std::string text) { return addTapBox(std::move(text), Skin::SpeechBox); }
WindowLayer::Box WindowLayer::addClickInfo5(std::string text) { return addTapBox(std::move(text), Skin::HintBox); }

WindowLayer::Box WindowLayer::addClickInfoSetUI(std::string text, int number, Action fun) {
    return addTapBox(std::move(text), Skin::box(number), std::move(fun));
}

WindowLayer::Box WindowLayer::addTapBox(std::string text, std::string skin, Action fun) {
    auto box = std::make_shared<TapBox>(std::move(text), std::move(skin), std::move(fun));
    showTapBox(box);
    broadcastStateChange();
    return box;
}

void WindowLayer::addClickInfoWin1(BoxText data) { addTitledBox(std::move(data), Skin::Box); }
void WindowLayer::addClickInfoWin2(BoxText data) { addTitledBox(std::move(data), Skin::ErrorBox); }

void WindowLayer::addClickTitleInfo(std::string title, std::string text) {
    addClickInfoWin1({std::move(title), std::move(text)});
}

void WindowLayer::addClickInfoWin4(BoxText data, int number) {
    // Number 0 selects the speech box; other numbers are looked up as box skins.
    addTitledBox(std::move(data), number == 0 ? Skin::SpeechBox : Skin::box(number));
}

void WindowLayer::addTitledBox(BoxText data, std::string skin) {
    showTitledBox(std::make_shared<TitledBox>(std::move(data), std::move(skin)));
    broadcastStateChange();
}

}  // namespace life
