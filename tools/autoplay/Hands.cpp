/*
 * Plays the game through its windows: a route of taps leads to a row, and what opens on the way is
 * answered until a list, a panel or the status screen is on top. follow settles before each tap,
 * since the last one may have raised boxes, and settle hands dialogs to answer, which turns to the
 * Judgement for most choices. Once settle meets a LifeOverWindow, lifeOver_ stays true, and follow
 * and nextMonth do nothing more.
 */
#include "tools/autoplay/Hands.h"

#include <algorithm>
#include <stdexcept>

#include "bridge/commands/AdEvents.h"
#include "bridge/platform/PlatformAttribute.h"
#include "life/actions/StatusActions.h"
#include "life/managers/AEventManage.h"
#include "life/managers/AdAwardManage.h"
#include "life/managers/WrokManage.h"
#include "life/records/EventParameter.h"
#include "life/records/MenuParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/Skins.h"
#include "life/windows/WeddingDialog.h"
#include "tools/autoplay/Weights.h"

namespace autoplay {
namespace {

using namespace life;

/// The question before a long date of a married woman with another man.
constexpr std::string_view kDateWhileMarried = "是否继续约会?";
/// More answers than this in a row mean a window that cannot be left.
constexpr int kMostAnswers = 500;

void waitOutCooldown() { AdAwardManage::instance().time = AdAwardManage::timeMax; }

void watchVideo() { framework::EventCore::sendEvent(bridge::AdEvents::AD_VIDEO_COMPLETED); }

void press(YesNoDialog& dialog, int answer) {
    switch (answer) {
        case Answer::Ok: return dialog.onOK();
        case Answer::SecondOk: return dialog.onOK2();
        case Answer::ThirdOk: return dialog.onOK3();
        default: return dialog.onNO();
    }
}

// No gems are played: the window is closed and a score drawn from kGemScore is handed over, times
// the factor. A factor of 2 and a draw of 300 give 600.
void playGems(Window& view) {
    const auto& handOff = bridge::PlatformAttribute::instance();
    const double factor = handOff.allData[bridge::PlatformAttribute::kScoreFactor].toNumber();
    view.onExit();
    handOff.movieFunction1(runtime::toInt64(factor * between(weights::kGemScore)));
}

}  // namespace

bool Hands::takesTaps(ParameterSheet& row) {
    auto* activity = dynamic_cast<WrokParameter*>(&row);
    if (!activity) return true;
    // getItemInfo is called for its effect alone, as its result is dropped, so it has to come
    // before the flags below are read.
    if (activity->isType(ActivityType::Group)) activity->getItemInfo();
    return activity->isClick && !activity->isNumOver();
}

bool Hands::follow(const Route& route) {
    if (lifeOver_) return false;
    route.button();
    for (const int id : route.rows) {
        settle();
        const auto list = top<ListWindow>();
        if (!list) return false;
        const auto row =
            std::find_if(list->rows.begin(), list->rows.end(), [id](const auto& r) { return r->id == id; });
        if (row == list->rows.end() || !takesTaps(**row)) return false;
        tap(*row);
    }
    // Nothing is settled after the last tap, because settle would answer the dialog that confirm
    // is to press.
    return true;
}

void Hands::tap(const std::shared_ptr<ParameterSheet>& row) {
    waitOutCooldown();
    WrokManage::instance().onRowTapped(row);
    // The time stood at timeMax before the tap, so a zero here was set by the tap itself.
    if (AdAwardManage::instance().time == 0) watchVideo();
}

void Hands::confirm(int answer) {
    // A dialog with an event is left to settle, so that the Judgement decides it. A second button
    // without a name is not shown, and No is pressed in its place.
    if (const auto dialog = top<YesNoDialog>(); dialog && !dialog->myYesNoData->myEventParameter) {
        const bool shown = answer != Answer::SecondOk || !dialog->myYesNoData->okButtonName2.empty();
        press(*dialog, shown ? answer : Answer::No);
    }
    settle();
}

bool Hands::perform(const Route& route, int answer) {
    // The route needs at least one row, for back() on an empty list is undefined.
    const int activity = route.rows.back();
    const int runsBefore = countOf(gameData().wrokListID, activity);
    if (follow(route)) confirm(answer);
    backToStatusScreen();
    // Success is read from the game's own list of activities run, since a tap or a confirmation
    // can go through without the activity taking place.
    return countOf(gameData().wrokListID, activity) > runsBefore;
}

std::shared_ptr<FriendWindow> Hands::visitFriend(int menuRow) {
    follow({StatusActions::onFriend, {menuRow}});
    settle();
    return top<FriendWindow>();
}

std::shared_ptr<ChildWindow> Hands::visitChild(const FriendParameter& child) {
    follow({StatusActions::onFriend, {}});
    settle();
    if (const auto list = top<ListWindow>()) {
        for (const auto& row : list->rows) {
            // The child is matched by identity, not by id, and every row of this list must be a
            // MenuParameter for the cast to hold.
            if (static_cast<const MenuParameter&>(*row).myFriendParameter.get() == &child) tap(row);
        }
    }
    return top<ChildWindow>();
}

void Hands::settle() {
    for (int answers = 0; answers < kMostAnswers; ++answers) {
        const auto window = top<Window>();
        if (!window) return;
        if (auto* box = dynamic_cast<TapBox*>(window.get())) {
            box->onClick();
        } else if (dynamic_cast<TitledBox*>(window.get())) {
            window->onExit();
        } else if (auto* dialog = dynamic_cast<YesNoDialog*>(window.get())) {
            answer(*dialog);
        } else if (dynamic_cast<MiniGameWindow*>(window.get())) {
            playGems(*window);
        } else {
            if (dynamic_cast<LifeOverWindow*>(window.get())) lifeOver_ = true;
            return;
        }
    }
    const auto dialog = top<YesNoDialog>();
    throw std::runtime_error("a window cannot be left: " + (dialog ? dialog->myYesNoData->txt1 : "a box"));
}

void Hands::backToStatusScreen() {
    // Closing a window can uncover or raise another, hence the settling after each exit. At the
    // end of a life the last window stays open.
    for (settle(); !lifeOver_ && top<Window>(); settle()) top<Window>()->onExit();
}

void Hands::nextMonth() {
    if (lifeOver_) return;
    StatusActions::onNextOK();
    backToStatusScreen();
}

void Hands::answer(YesNoDialog& dialog) {
    asked.emit(dialog);
    const YesNoData& model = *dialog.myYesNoData;
    if (auto* wedding = dynamic_cast<WeddingDialog*>(&dialog)) return holdWedding(*wedding);

    if (dialog.skin == Skin::AdvertOffer) {
        if (!judgement_.watchesAdvert()) return dialog.onNO();
        waitOutCooldown();
        dialog.onOK();
        return watchVideo();
    }
    if (model.myEventParameter) return answerEvent(dialog, *model.myEventParameter);
    if (const auto& question = systemData().myMessageParameter; question && !model.txt4.empty()) {
        // Ok is pressed when it is right and she guesses right, or when it is wrong and she
        // guesses wrong; in the two mixed cases No is.
        return press(dialog, question->isSelectOK(Answer::Ok) == judgement_.guessesRight() ? Answer::Ok : Answer::No);
    }
    if (model.txt1 == kDateWhileMarried)
        return press(dialog, judgement_.keepsADateWhileMarried() ? Answer::Ok : Answer::No);
    // Every dialog not handled above gets Ok; only the lease question reaches renewsLease.
    press(dialog, model.txt1 != AEventManage::kLeaseQuestion || judgement_.renewsLease() ? Answer::Ok : Answer::No);
}

// A choice that cannot be paid leaves its dialog open, and the free one is taken instead.
void Hands::answerEvent(YesNoDialog& dialog, const EventParameter& event) {
    if (event.getType5() == EventForm::YesNo) return press(dialog, judgement_.accepts(event) ? Answer::Ok : Answer::No);
    if (event.getType() == EventType::Child) {
        // The second chance is drawn only when the first fails: with chances of 0.2 and 0.5, the
        // third answer comes up 0.2 of the time, and the first and second 0.4 each.
        press(dialog, chance(weights::kChildsThirdAnswer)   ? Answer::ThirdOk
                      : chance(weights::kChildsFirstAnswer) ? Answer::Ok
                                                            : Answer::SecondOk);
        return dialog.onOK3();
    }
    const int right = event.isSelectOK(Answer::Ok) ? Answer::Ok : Answer::No;
    if (judgement_.guessesRight()) press(dialog, right);
    // Still open means either that she guessed wrong and nothing was pressed yet, or that the
    // right answer did not go through; both end in the other button.
    if (dialog.isOpen()) press(dialog, right == Answer::Ok ? Answer::No : Answer::Ok);
}

// Options run from dear to cheap; she takes the dearest set that her budget allows.
void Hands::holdWedding(WeddingDialog& wedding) {
    const double budget = gameData().getSXValue(Attr::Money) * judgement_.weddingBudget();
    // All groups get the same option, so sets are never mixed. With savings of 1000 and a share of
    // 0.3, a set at 500 is passed over and one at 250 taken. If none fits, the last set stays
    // chosen and is paid for all the same.
    for (int option = 0; option < WeddingDialog::kOptions; ++option) {
        for (int group = 0; group < WeddingDialog::kGroups; ++group) wedding.choose(group, option);
        if (static_cast<double>(wedding.price1()) <= budget) break;
    }
    wedding.onOK();
}

}  // namespace autoplay
