/*
 * Shows one friend and turns its buttons into calls on visit_, which holds the rules. Buttons
 * added with addAction() redraw the window straight after the call, while those added with
 * addOperation() leave that to a later broadcast. onInfo() refreshes the record first and then
 * draws purse, profile, buttons and remark from it. Closing the window also decides whether the
 * relationships menu must be opened again.
 */
#include "screens/people/BoyWin.h"

#include "life/actions/StatusActions.h"
#include "life/records/FriendParameter.h"
#include "screens/bases/Readouts.h"
#include "screens/debug/PersonCommands.h"
#include "screens/people/GiftWin.h"
#include "screens/people/GirlChatWin.h"
#include "screens/scenes/WindowsLayer.h"

namespace screens {
namespace {

constexpr double kVeil = 0.5;
constexpr int kFadingIn = 1;
/// The frames of the captions beside the profile, which is shorter for the dead.
constexpr int kLivingCaptions = 1;
constexpr int kDeadCaptions = 2;

// Buttons are numbered from 1 and dates from 0, so index 0 belongs to onM1.
std::string dateButton(int index) { return "onM" + runtime::toText(index + 1); }

void openQuizIf(bool wanted) {
    if (wanted) ViewBody::windowsLayer().addView<GirlChatWin>();
}

}  // namespace

BoyWin::BoyWin() : PersonWin("BoyWinUI") {
    myBG = addBackGround(kVeil, kFadingIn);

    addAction("onOK", [this] { visit_.onOK(); });
    addAction("onChat", [this] { openQuizIf(visit_.onChat()); });
    addAction("onChat2", [this] { openQuizIf(visit_.onChat2()); });
    addAction("onGift", [this] {
        // visit_ may refuse, and then no window opens; the redraw by addAction() follows either
        // way.
        if (visit_.onGift()) addView<GiftWin>();
    });
    for (int index = 0; index < life::FriendVisit::kDates; ++index) {
        // index is captured by value, because the loop variable is gone by the time a button is
        // tapped.
        addOperation(dateButton(index), [this, index] { visit_.onDate(index); });
    }
    addOperation("onLookGirl", [this] { visit_.onLookGirl(); });
    addOperation("onAddChild", [this] { visit_.onAddChild(); });
    addOperation("onMaryInfo", [] { windowsLayer().addMaryInfo(); });
    addOperation("txtMcB1", [this] { getBtn("txtMcB1").setVisible(false); });

    // What the window offers is settled as it opens: a wedding while it is open shows its chart at the next visit.
    const auto& subject = *visit_.myData;
    getBtn("onOK").setVisible(!subject.isMary());
    getBtn("onMaryInfo").setVisible(subject.isMary());
    getBtn("onLookGirl").setVisible(subject.isBoy());

    addFriendDebugBar(*this, visit_.myData);
    BoyWin::onInfo();
    // onInfo() has just drawn a remark and perhaps shown its bubble. Hiding it here, after that
    // call, makes the window open without one; moved above it, this line would have no lasting
    // effect.
    getBtn("txtMcB1").setVisible(false);
}

void BoyWin::onWinCom() {
    visit_.onWinCom();
    onInfo();
}

void BoyWin::onInfo() {
    // Comes before any drawing, since each show method below reads the record or asks visit_ about
    // it.
    visit_.myData->upData();
    showPurse(*this);
    showProfile();
    showButtons();
    showRemark();
}

void BoyWin::showProfile() {
    const auto& subject = *visit_.myData;
    getTxt("titleTxt").setHtmlText(subject.getName1());
    getTxt("txt2").setHtmlText(subject.getInfo1());
    getMc("captionMc").gotoAndStop(subject.isDead() ? kDeadCaptions : kLivingCaptions);
    getMc("roleMc").gotoAndStop(subject.id);
    if (subject.isDead()) disable(getMc("roleMc"));
}

void BoyWin::showButtons() {
    getMc("newMc").setVisible(visit_.isGift);
    getBtn("onAddChild").setVisible(visit_.isHusband());
    // The constructor already hid onOK for anyone married. This covers a friend who became the
    // husband while the window was open.
    if (visit_.isHusband()) getBtn("onOK").setVisible(false);

    if (!visit_.canSendMessage()) disable(getBtn("onOK"));
    if (!visit_.canChat()) disable(getBtn("onChat"));
    // The quick chat knows no monthly limit; only a dead man cannot answer.
    if (visit_.myData->isDead()) disable(getBtn("onChat2"));
    if (!visit_.canDate()) {
        disable(getBtn("onAddChild"));
        for (int index = 0; index < life::FriendVisit::kDates; ++index) disable(getBtn(dateButton(index)));
    }
    if (visit_.myData->isDead()) disable(getMc("datesMc"));
}

void BoyWin::showRemark() {
    // No remark becomes an empty string, which hides the bubble and clears its old text in one
    // path.
    const std::string remark = visit_.drawRemark().value_or("");
    getBtn("txtMcB1").setVisible(!remark.empty());
    getBtnTxt("txtMcB1").setHtmlText(remark);
}

void BoyWin::cleanup() {
    // Read before the base class cleans up, so the answer does not depend on what that does to the
    // link to the parent.
    const bool sceneStays = parent() && !parent()->isClosed();
    PersonWin::cleanup();
    // takeNewborn() stands first so that it runs at every close. With the operands swapped, a
    // closing scene would skip the call.
    if (!life::FriendVisit::takeNewborn() || !sceneStays) return;
    // The windows are closed before the menu is opened; the other way round, the new menu would be
    // closed with them.
    windowsLayer().closeAllWindows();
    life::StatusActions::onFriend();
}

}  // namespace screens
