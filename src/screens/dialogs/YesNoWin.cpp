/*
 * Puts a question dialog on screen and hands every press back to it, so that no decision is taken
 * here. The constructor connects the dialog's signals and buttons, picks the frames, and fills in
 * labels, texts and head from the dialog's data. Later the dialog can ask, through its signals,
 * for a checkbox or for a line about an advert, which changes the text and fits the card again.
 */
#include "screens/dialogs/YesNoWin.h"

#include <string>
#include <string_view>

#include "framework/widgets/RadioButtonV1.h"
#include "life/records/EventParameter.h"
#include "life/records/WrokParameter.h"
#include "life/windows/YesNoDialog.h"
#include "runtime/text/TextField.h"
#include "screens/bases/Readouts.h"

namespace screens {
namespace {

/// The frames of a card's head, after the plain one.
constexpr int kActivityHead = 2;
// Also the number of frames a head must have before showHead changes it.
constexpr int kProposalHead = 3;

}  // namespace

// The base reads the skin before the pointer is moved into dialog_. From then on the parameter is
// empty, and the body must use dialog_.
YesNoWin::YesNoWin(std::shared_ptr<life::YesNoDialog> dialog)
    : WinCore2(dialog->skin, Entrance::FromLayer), dialog_(std::move(dialog)) {
    follow(dialog_);
    keep(dialog_->checkboxAdded.connect([this] { addRadioButtonV1(); }));
    keep(dialog_->advertRequested.connect([this](const std::string& line) { showAdvertWait(line); }));
    addOperation("onOK", [this] { dialog_->onOK(); });
    addOperation("onOK2", [this] { dialog_->onOK2(); });
    addOperation("onOK3", [this] { dialog_->onOK3(); });
    addOperation("onNO", [this] { dialog_->onNO(); });
    addMouseEvent();

    // The frame is chosen first, so that the steps below fill the pieces of the frame that is
    // shown.
    bodyMc().gotoAndStop(dialog_->frame);
    if (auto* icon = findMc("iconMc")) icon->gotoAndStop(dialog_->myYesNoData->iconID);
    showButtons();
    showTexts();
    showHead();
}

// Defined here, where RadioButtonV1 is a complete type, as the unique_ptr needs in order to delete
// it.
YesNoWin::~YesNoWin() = default;

void YesNoWin::showHead() {
    // An offer to save a marriage shows no prizes.
    if (auto* mend = findMc("mendMc")) {
        const auto& event = dialog_->myYesNoData->myEventParameter;
        // Visible only with an event whose advert is the rescue of a marriage; with no event it is
        // hidden.
        mend->setVisible(event && event->getType23() == life::EventAdvert::RescueMarriage);
    }
    auto* head = findMc("head");
    if (!head || head->totalFrames() < kProposalHead) return;
    const auto& data = *dialog_->myYesNoData;
    // A proposal goes before an activity: if the data holds both, the head shows the proposal.
    // With neither it keeps its frame.
    if (data.myEventParameter && data.myEventParameter->getType() == life::EventType::Proposal) {
        head->gotoAndStop(kProposalHead);
    } else if (data.myWrokParameter) {
        head->gotoAndStop(kActivityHead);
        // Looked up after the head has changed its frame; the activity's id is the frame to show.
        framework::clipOf(*head, "activityMc").gotoAndStop(data.myWrokParameter->id);
    }
}

void YesNoWin::showTexts() {
    const auto& data = *dialog_->myYesNoData;
    showText(body(), "txt1", data.txt1);
    showText(body(), "txt2", data.txt2);
    showText(body(), "txt4", data.txt4);
    // In a skin without txt2 the title is itself the layout's text, and takeRoomOf then does
    // nothing.
    if (auto* title = findTxt("txt1"); title && data.txt1.empty()) {
        title->setVisible(false);
        layout_.takeRoomOf(*title);
    }
    if (auto* stamina = findMc("txtMc1")) {
        showText(*stamina, "txt3", data.txt3);
        // Only an amount above 0 shows the panel; at 0 it is hidden, and its room goes to the text
        // or to the second OK.
        stamina->setVisible(data.tl > 0);
        // The panel shares its row with the second OK, which stands in the middle when it is alone there.
        if (!stamina->visible() && data.okButtonName2.empty()) layout_.takeRoomOf(*stamina);
        auto* second = findBtn("onOK2");
        const auto* no = findBtn("onNO");
        const auto* ok = findBtn("onOK");
        if (!stamina->visible() && !data.okButtonName2.empty() && second && no && ok) {
            // With NO at 100 and OK at 300, the second OK moves to 200.
            second->setX((no->x() + ok->x()) / 2);
        }
    }
    // Comes last, because the first fit fixes the places that takeRoomOf may still change above.
    layout_.fit();
}

void YesNoWin::showButtons() {
    const auto& data = *dialog_->myYesNoData;
    // A button that the skin lacks is passed over.
    const auto label = [this](std::string_view name, const std::string& words) {
        if (auto* button = findBtn(name)) showText(*button, "txt", words);
    };
    label("onOK", data.okButtonName);
    label("onOK2", data.okButtonName2);
    label("onNO", data.noButtonName);
    // An empty name means that the question has no second OK. The other buttons are not hidden for
    // an empty name.
    if (auto* second = findBtn("onOK2")) second->setVisible(!data.okButtonName2.empty());
}

// Runs when the dialog signals it, not on opening. A second call would replace the first checkbox.
void YesNoWin::addRadioButtonV1() {
    checkbox_ = std::make_unique<framework::RadioButtonV1>(getMc("a1"));
    checkbox_->onFunction = [this] { dialog_->onRadioButton(checkbox_->value()); };
}

void YesNoWin::showAdvertWait(const std::string& line) {
    getBtn("onOK").setVisible(false);
    // Built from the dialog's own text each time, so a new line replaces the last one instead of
    // piling up behind it.
    showText(body(), "txt2", dialog_->myYesNoData->txt2 + line);
    layout_.fit();
}

}  // namespace screens
