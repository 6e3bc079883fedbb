/*
 * Runs the life events. The constructor sorts the sheet rows by type into lists; the monthly pass
 * applies every ready yearly event in January, then walks the other lists only until one event
 * fires. runEvent puts the event into the shared SystemData selection, opens its form and records
 * it as fired, while payment and effects wait in the dialog's callbacks for the answer. The
 * selection's myTempEventParameter also tells the fallback pass that something has fired, so the
 * monthly pass clears it first.
 */
#include "life/managers/AEventManage.h"

#include "life/managers/EffectManage.h"
#include "life/managers/MessageManage.h"
#include "life/managers/MusicData.h"
#include "life/managers/RoleManage.h"
#include "life/records/Attr.h"
#include "life/records/DataA.h"
#include "life/records/EventParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/Skins.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

using Event = AEventManage::Event;

constexpr int kCharmGrowsBelow = 23;
constexpr int kCharmFadesFrom = 25;
constexpr int kHealthFadesFrom = 30;
constexpr int kProposalIcon = 20;

// Year 22 still adds 1 charm, years 23 and 24 change nothing, year 25 takes 1 charm, and from year
// 30 each pass takes 1 health as well.
void applyAgeing() {
    GameData& life = gameData();
    if (life.year < kCharmGrowsBelow) life.addSX(Attr::Charm, 1);
    if (life.year >= kCharmFadesFrom) life.addSX(Attr::Charm, -1);
    if (life.year >= kHealthFadesFrom) life.addSX(Attr::Health, -1);
}

// A cost of 0 passes without asking isGold; otherwise its result decides whether the caller goes
// on.
bool pay(Money cost) { return cost == 0 || gameData().isGold(cost); }

void accept(const Event& event) {
    // A proposal leaves here, so the payment, the attribute list and the diary entry below do not
    // apply to it.
    if (event->getType() == EventType::Proposal) {
        event->onOKEvent();
        return roleManage().addRoleMary(event);
    }
    // Without payment the event has no effect and no diary entry, though runEvent counts it as
    // fired all the same.
    if (!pay(event->getUseGold())) return;
    event->onOKEvent();
    gameData().addSXListArray(event->getSXIDListArray10());
    AEventManage::instance().addEventRiJi(*event, EventCol::Diary);
}

void refuse(const Event& event) {
    event->onNOEvent();
    gameData().removeSXListArray(event->getUseList18());
    AEventManage::instance().addEventRiJi(*event, EventCol::WrongDiary);
}

/// Only the right answer costs anything.
void answer(const Event& event) {
    if (!event->isSelectOK(YesNoDialog::okID())) return event->addUserSX(EventChoice::Wrong);
    // A right answer that cannot be paid changes nothing; it does not turn into a wrong one.
    if (pay(event->getUseGold())) event->addUserSX(EventChoice::Right);
}

/// True when the matter is settled: the third choice is to do nothing, and the other two must be paid for.
bool chooseForChild(const Event& event) {
    const int choice = YesNoDialog::okID();
    if (choice == Answer::ThirdOk) return true;
    // The cost index counts from Ok: Ok itself reads cost 0, and an answer one higher reads cost
    // 1. When payment fails, false keeps the dialog open for another choice.
    if (!pay(event->getType5Gold(choice - Answer::Ok))) return false;
    event->addUserSX(EventChoice::Right);
    return true;
}

std::shared_ptr<YesNoDialog> askForChild(const Event& event, const std::shared_ptr<YesNoData>& model) {
    YesNoDialog::setClassName(Skin::ThreeChoices);
    model->okButtonName2 = "B";
    auto dialog = windows().addYesNoDataWin(model, {}, 1, {}, YesNoDialog::kClosedByCaller);
    // The callback is stored in the dialog itself, so it takes the window by reference; a shared
    // pointer here would make the dialog own itself and never be freed.
    dialog->okFun = [event, &window = *dialog] {
        if (chooseForChild(event)) window.onExit();
    };
    return dialog;
}

/// Opens the event in its form, or applies it when it asks nothing; gives the dialog that asks, if there is one.
std::shared_ptr<YesNoDialog> open(const Event& event, const std::shared_ptr<YesNoData>& model) {
    switch (event->getType5()) {
        case EventForm::YesNo:
            return windows().addYesNoWin(
                model, [event] { accept(event); }, 1, [event] { refuse(event); });
        case EventForm::Choice: {
            if (event->getType() == EventType::Child) return askForChild(event, model);
            // Both buttons share one callback, because answer() asks the dialog which of them was
            // chosen.
            const Action onAnswer = [event] { answer(event); };
            return windows().addYesNoWin3(model, onAnswer, 1, onAnswer);
        }
        case EventForm::AdvertOffer:
            // A marriage can be won back only once.
            if (event->myFriendParameter && event->myFriendParameter->lookAdNum != 0) break;
            // Reached when the event has no friend record or its lookAdNum is 0. Otherwise the
            // break above leads to the plain effects after the switch.
            roleManage().addAdAward(event);
            return nullptr;
        default: break;
    }
    // Forms without a dialog end here: the effects apply at once, and null tells runEvent that
    // nobody was asked.
    event->addUserSX(EventChoice::Right);
    return nullptr;
}

bool isForMonthlyPassAlone(const EventParameter& event) {
    return event.getSheetInt(EventCol::Trigger) == RunType::Month;
}

bool endsTheWalk(int type) {
    return type == EventType::DivorceWithRescue || type == EventType::Proposal || type == EventType::Boyfriend;
}

}  // namespace

AEventManage::AEventManage() {
    // Record 0 is made only to read the row count; the events themselves start at row 1.
    const int rows = EventParameter(0).getRows();
    for (int row = 1; row < rows; ++row) {
        const Event event = EventParameter::getData(row);
        const int type = event->getType();
        if (type == EventType::Yearly) evnetList2.push_back(event);
        if (type == EventType::Monthly) evnetList3.push_back(event);
        // A monthly event is listed twice unless its trigger column is Month, so passes outside
        // the month can skip those rows without testing them.
        if (type == EventType::Monthly && !isForMonthlyPassAlone(*event)) afterActions_.push_back(event);
        if (type == EventType::Fallback) evnetList4.push_back(event);
        if (type != 0) allEventList.push_back(event);
        // This does not depend on the type, so even a row of type 0 is filed under its role. The
        // map keeps row numbers, the same keys that getData takes.
        if (const int role = event->getType26(); role != 0) roleMaryEventListID[role].push_back(row);
    }
}

void AEventManage::onNextDay() {
    // Must come before the passes: an event left from last month would make onNextDay4 return at
    // once.
    systemData().myTempEventParameter = nullptr;
    if (gameData().month == Month::January) {
        for (const Event& event : evnetList2) {
            // Yearly events bypass runEvent, so this loop neither opens a dialog nor marks them as
            // fired, and several may apply in one January.
            if (event->isTJReady()) event->addUserSX(EventChoice::Right);
        }
    }
    onNextDay3();
    onNextDay4();
    onHomeNextDay4();
    applyAgeing();
}

void AEventManage::onNextDay3(int trigger) {
    // runType must be set before the call, since it chooses between the whole monthly list and the
    // part that can fire outside the monthly pass.
    for (const Event& event : runType == RunType::Month ? evnetList3 : afterActions_) {
        if (addRunEvent(event, trigger)) return;
    }
}

void AEventManage::onNextDay4(int trigger) {
    // runEvent sets this pointer, so a fallback event gets its turn only when nothing has fired
    // since it was cleared.
    if (systemData().myTempEventParameter) return;
    for (const Event& event : evnetList4) {
        if (addRunEvent(event, trigger)) return;
    }
}

void AEventManage::onHomeNextDay4() {
    for (const int home : gameData().zuHomeListID) {
        const auto lease = gameData().getItemData(home);
        if (!lease || !lease->isTimeOut()) continue;

        // The callbacks hold the lease by shared pointer, so it outlives this loop until the
        // player answers.
        const Action giveUp = [lease] {
            lease->removeHome();
            broadcastStateChange();
            // Her leases end together, and the diary tells it once.
            GameData& life = gameData();
            if (!life.allRiJiList.hasMessageSince(MessageId::LeaseEnded, life.months))
                MessageManage::instance().addMessageID(MessageId::LeaseEnded);
        };
        const Action renew = [lease, giveUp] {
            // A renewal that cannot be paid ends the lease just as a refusal does.
            if (!gameData().isGold(lease->price)) return giveUp();
            lease->init();
            broadcastStateChange();
        };
        // Each expired lease gets its own question, so two that run out together open two dialogs.
        windows().addYesNoWinString(kLeaseQuestion, lease->getInfo1(), renew, 1, giveUp);
    }
}

bool AEventManage::addRunEvent(const Event& event, int trigger) {
    if (!event->isTJReady(trigger)) return false;
    runEvent(event);
    return true;
}

void AEventManage::runEvent(const Event& event) {
    SystemData& selection = systemData();
    // Both are set before the form opens, so code that reads the selection finds this event.
    // Neither is cleared here, which is what later passes rely on.
    selection.myTempEventParameter = selection.myEventParameter = event;
    const auto model = selection.addYesNoData();
    model->myEventParameter = event;
    model->onEventInfo();
    MusicData::addRunEvent(*event);

    const auto dialog = open(event, model);
    // The dialog is null for an event that asked nothing or became an advert offer, so it is
    // tested before the effect is attached to it.
    if (dialog && event->getType() == EventType::Proposal) {
        EffectManage::instance().addEffectListID(kProposalIcon, *dialog);
    }

    // It has fired as soon as it has opened, whatever the player answers.
    gameData().eventListOK1[event->id] = 1;
    gameData().myMonthParameter.runEventListID.push_back(event->id);
}

bool AEventManage::addRunEventID(int id) { return addRunEvent(EventParameter::getData(id)); }

bool AEventManage::addRunArrayID(const std::vector<int>& ids) {
    for (const int id : ids) {
        const Event event = EventParameter::getData(id);
        // The character is attached before the test, because the record may be used by the test
        // and open() reads it for advert offers.
        event->myFriendParameter = systemData().myFriendParameter;
        // Other events may fire without stopping the walk, so one call can run several, and false
        // does not mean that none fired.
        if (addRunEvent(event) && endsTheWalk(event->getType())) return true;
    }
    return false;
}

void AEventManage::addNoGoldEvent() {
    const auto& wanted = systemData().myWrokParameter;
    // The offer is made only when the selected activity is a home.
    if (!wanted || !wanted->isHome()) return;
    const Event offer = EventParameter::getData(EventId::HomeMoneyShort);
    if (!offer->isTJReady()) return;
    windows().addYesNoWinString(offer->getName1(), offer->getInfo4(),
                                [offer] { offer->addUserSX(EventChoice::Right); });
}

void AEventManage::addEventRiJi(const EventParameter& event, int kind) {
    const auto entry = MessageParameter::getData(0);
    entry->eventID = event.id;
    // The column decides which text the entry shows: accept() passes Diary and refuse() passes
    // WrongDiary.
    entry->riJiType = kind;
    if (event.getType() == EventType::Child) entry->txtTitle = event.getRiJiString();
    entry->awardListString = event.awardListString;
    gameData().addRiJi(entry);
}

}  // namespace life
