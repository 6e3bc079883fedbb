/*
 * Turns button presses into a recorded answer, a broadcast event, a closing window and a callback.
 * OK buttons meet in `onOKExit`, NO has its own path, and both use `addExit` to decide whether the
 * window may leave. The last answer and the next skin live in settings shared between dialogs, so
 * each answer is recorded before anything that reads it. In advert-wait mode OK keeps the window
 * open until the video callback closes it.
 */
#include "life/windows/YesNoDialog.h"

#include "framework/helpers/TxtColor.h"
#include "life/managers/AdAwardManage.h"
#include "life/records/EventParameter.h"
#include "life/state/GameData.h"
#include "life/windows/Skins.h"

namespace life {
namespace {

struct DialogSettings {
    int okID = Answer::No;
    std::string className = Skin::YesNo;
};

DialogSettings& settings() { return runtime::runLong<DialogSettings>(); }

}  // namespace

int YesNoDialog::okID() { return settings().okID; }
void YesNoDialog::setOkID(int answer) { settings().okID = answer; }
const std::string& YesNoDialog::className() { return settings().className; }
void YesNoDialog::setClassName(std::string skin) { settings().className = std::move(skin); }

YesNoDialog::YesNoDialog(std::shared_ptr<YesNoData> data, Action okFun, int frame, Action noFun, int type)
    : myYesNoData(std::move(data)),
      skin(className()),
      frame(frame),
      type(type),
      okFun(std::move(okFun)),
      noFun(std::move(noFun)) {
    // A fresh dialog must not inherit the previous one's answer, so code that reads it before a
    // press sees No.
    setOkID(Answer::No);
}

void YesNoDialog::onOK() {
    if (isAD && !AdAwardManage::instance().isTime()) return;
    onOKExit(Answer::Ok);
}

void YesNoDialog::onOK2() { onOKExit(Answer::SecondOk); }

void YesNoDialog::onOK3() { onOKExit(Answer::ThirdOk); }

void YesNoDialog::onNO() {
    if (!isOpen()) return;
    // The exit signal, the event or the callback may release the last outside reference; this one
    // keeps the object valid until the function ends.
    const auto keepAlive = shared_from_this();
    setOkID(Answer::No);
    addExit();
    if (noFun) noFun();
    framework::EventCore::sendEvent(NO);
}

void YesNoDialog::onOKExit(int answer) {
    // `waiting_` blocks a second OK during an advert request, when the window is still open.
    if (!isOpen() || waiting_) return;
    const auto keepAlive = shared_from_this();
    setOkID(answer);
    framework::EventCore::sendEvent(OK);
    if (offersAdvert_) {
        waiting_ = true;
        advertRequested.emit(framework::TxtColor::getR("\r正在加载广告..."));
    } else if (type != kClosedByCaller) {
        addExit();
    }
    if (okFun) okFun();
}

// A right answer that the player cannot afford leaves her the other one. An advert offer comes after the payment.
void YesNoDialog::addExit() {
    const auto& event = myYesNoData->myEventParameter;
    if (event && !offersAdvert_ && event->isSelectOK(okID())) {
        // A cost of 0 skips the money check, so a free right answer closes the window.
        const Money cost = event->getUseGold();
        if (cost != 0 && !gameData().isGold(cost, false)) return;
    }
    onExit();
}

void YesNoDialog::waitForAdvert(Action watched, Action declined) {
    offersAdvert_ = true;
    // The callback is stored in the dialog itself, so a shared pointer here would form a cycle and
    // keep the dialog alive. `watched` runs even when the dialog has gone.
    okFun = [window = weak_from_this(), watched = std::move(watched)] {
        AdAwardManage::instance().addGiftADPlay([window, watched] {
            if (const auto dialog = window.lock()) dialog->onExit();
            watched();
        });
    };
    noFun = [this, declined = std::move(declined)] {
        // There is a request to withdraw only if OK was pressed before NO.
        if (waiting_) AdAwardManage::instance().withdraw();
        declined();
    };
}

void YesNoDialog::addRadioButtonV1(int hint) {
    hint_ = hint;
    checkboxAdded.emit();
}

void YesNoDialog::onRadioButton(int state) { gameData().myGData.hitList[hint_] = state; }

}  // namespace life
