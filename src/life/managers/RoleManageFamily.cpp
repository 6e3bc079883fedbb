// The cast's events, marriage, children and deaths.

#include <algorithm>

#include "framework/helpers/ArrayTool.h"
#include "life/managers/AEventManage.h"
#include "life/managers/MessageManage.h"
#include "life/managers/MusicData.h"
#include "life/managers/RoleManage.h"
#include "life/managers/WrokManage.h"
#include "life/records/Attr.h"
#include "life/records/DataA.h"
#include "life/records/EventParameter.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/SystemData.h"
#include "life/windows/WeddingDialog.h"
#include "life/windows/WindowLayer.h"

namespace life {
namespace {

constexpr int kNewFriendSkin = 21;
constexpr int kLongDatePenalty = 10;

/// A copy to walk over: an event may bring somebody new into the cast.
std::vector<RoleManage::Person> cast() { return gameData().roleList; }

// Takes the shared pointer itself, so that getChildNum() can hand this function straight to the
// count.
bool isLivingChild(const RoleManage::Person& character) { return character->isChild() && character->isEventReady(); }

bool hasReachedDeathAge(FriendParameter& character) { return character.isEventReady() && character.isOver(); }

}  // namespace

// Shuffles the life's own list, so that a different friend gets the first chance at an event. The
// new order stays, and lookups that take the first match, such as getRoleID(), follow it.
void RoleManage::addRoleEvent() {
    GameData& life = gameData();
    SystemData& selection = systemData();
    framework::ArrayTool::setRandomArr(life.roleList);
    for (const Person& character : cast()) {
        // Set before the character's events are asked for, and for the skipped characters too.
        // addRole() reads the same selection to find a newborn's father.
        selection.myFriendParameter = character;
        if (!character->isEventReady() || !character->isFriend()) continue;
        // With an event already waiting, the left side is false and no further one is drawn; the
        // loop then goes on only for the husband's support.
        if (!selection.myTempEventParameter && AEventManage::instance().addRunArrayID(character->getAllEventList())) {
            return;
        }
        if (life.month == Month::December && character->isMary()) {
            MessageManage::instance().addMessageID(MessageId::HusbandSupport);
        }
    }

    // The local copy keeps the husband alive and the same, even if a step below leads to
    // dataInit() replacing `myMaryRole`.
    const Person husband = myMaryRole;
    if (husband && life.month == Month::September && hasReachedDeathAge(*husband)) {
        // His death is settled here because onFriendOverEvent() passes over married characters; he
        // gets no funeral offer from there.
        husband->addOver();
        life.addGold(husband->getOverGold(), true);
        MessageManage::instance().addMessageID(MessageId::HusbandDied);
    }
}

void RoleManage::addChildEvent() {
    // The message of the husband's support, or of his death, has left a pass in force in which no child's event is
    // ready.
    AEventManage& events = AEventManage::instance();
    events.runType = RunType::Characters;
    // Unlike the friends' loop, this one ignores the result and goes on, so several children can
    // be given their turn in one month.
    for (const Person& character : cast()) {
        systemData().myFriendParameter = character;
        if (isLivingChild(character)) events.addRunArrayID(character->getAllEventList());
    }
}

// The first callback writes the diary entry, the second applies the outcome of the wrong choice.
// Both hold the event by shared pointer, so it lives until the window is answered. The model gets
// its event before onEventInfo(), which takes no argument and has only the model to read from.
void RoleManage::addRoleMary(const std::shared_ptr<EventParameter>& event) {
    const auto model = systemData().addYesNoData();
    model->myEventParameter = event;
    model->onEventInfo();
    const auto wedding = windows().addMaryWin(
        model, [event] { AEventManage::instance().addEventRiJi(*event, EventCol::Diary); },
        [event] { event->addUserSX(EventChoice::Wrong); });
    wedding->addJZCL();
}

// The advert type picks how the model is filled in; other types leave it with just the event and
// the text. The window gets an empty action because the outcome comes through waitForAdvert(): one
// callback for a finished advert, one for going without.
void RoleManage::addAdAward(const std::shared_ptr<EventParameter>& event, const std::string& text) {
    const auto model = systemData().addYesNoData();
    model->myEventParameter = event;
    model->txt2 = text;
    switch (event->getType23()) {
        case EventAdvert::DoubleGains: model->addYes2(); break;
        case EventAdvert::CutLoss: model->addYes3(); break;
        case EventAdvert::RescueMarriage: model->addYes4(); break;
        default: break;
    }
    const auto offer = windows().addYesNoDataWin(model, {});
    offer->isAD = true;
    offer->waitForAdvert([event] { event->onADLookFinish(); }, [event] { event->addNoAdAward(); });
}

// Nothing is taken until she agrees. The husband is looked up at the answer and not when the
// question is asked, hence the check for none. A relationship of 45 is lowered by 10, and the
// broadcast comes last so that listeners see every change.
void RoleManage::addRoleYH(const std::shared_ptr<WrokParameter>& date) {
    const auto model = systemData().addYesNoData();
    model->addYes5();
    windows().addYesNoDataWin(model, [this, date] {
        gameData().removeSXListArray(date->getUseList2());
        date->addUserSX();
        if (myMaryRole) myMaryRole->addGXValue1(-kLongDatePenalty);
        broadcastStateChange();
    });
}

// upData() runs for the whole cast, the husband included, before anyone is skipped. Each friend
// who dies gets a funeral of their own, so several confirmations can be open at once.
void RoleManage::onFriendOverEvent() {
    for (const Person& character : cast()) {
        character->upData();
        if (character->isMary() || !hasReachedDeathAge(*character)) continue;
        character->addOver();
        WrokManage::instance().addRunID(ActivityId::Funeral, character);
    }
}

// The father is whoever is selected in systemData() at this moment, so the caller has to select
// him first.
void RoleManage::addOneChild() {
    addRole(RoleId::Child);
    MusicData::addEffectFlow(MusicData::addBaby);
}

// The character is in the cast before the sex and father are filled in. A repeated id is not
// turned away: each call adds another character and another unlock entry.
RoleManage::Person RoleManage::addRole(int id) {
    GameData& life = gameData();
    life.unlockRoleID.push_back(id);
    Person character = FriendParameter::getData(id);
    life.roleList.push_back(character);

    if (id == RoleId::Child) {
        // With nobody selected, `fatherKeyID` keeps the value it was created with.
        if (const Person& father = systemData().myFriendParameter) character->fatherKeyID = father->keyID;
        character->setSXValue(Attr::Sex, runtime::randomBelow(2) == 0 ? ChildSex::Son : ChildSex::Daughter);
        myChild = character;
    } else {
        MusicData::addEffectFlow(MusicData::goodmessage);
        windows().addClickInfoWin4({.txt2 = character->getInfo2(), .icon = id}, kNewFriendSkin);
    }
    return character;
}

// Children share one cast id, so for them this gives just the first; getChildArray() gives them
// all. The pointer found leads into the list, so the entry is copied out before the list can
// change.
RoleManage::Person RoleManage::getRoleID(int id) const {
    const Person* found = framework::ArrayTool::getObj(gameData().roleList, id);
    return found ? *found : nullptr;
}

// Of friends with equal relationships the first in the list wins, and addRoleEvent() shuffles that
// list.
RoleManage::Person RoleManage::getFriendParameter() const {
    Person lowest;
    for (const Person& character : gameData().roleList) {
        if (character->isFriend() && (!lowest || character->getGXValue1() < lowest->getGXValue1())) lowest = character;
    }
    return lowest;
}

int RoleManage::getChildNum() const {
    const auto& characters = gameData().roleList;
    return static_cast<int>(std::count_if(characters.begin(), characters.end(), isLivingChild));
}

// Erases from its own copy; the life's cast is untouched.
std::vector<RoleManage::Person> RoleManage::getChildArray() const {
    std::vector<Person> children = cast();
    std::erase_if(children, [](const Person& character) { return !character->isChild(); });
    return children;
}

bool RoleManage::isMaryIng() const { return gameData().getSXValue(Attr::Married) != 0; }

// Items with other ids are passed over, so a mixed list can be given here as well as to
// addSXListArray().
void RoleManage::addSXListArrayTS(const DataList& list) {
    if (!myMaryRole) return;
    for (const DataA& item : list) {
        if (item.id == Attr::HusbandRelation) myMaryRole->addGXValue1(runtime::toInt(item.value));
    }
}

void RoleManage::addSXListArray(const DataList& list, bool show) { gameData().addSXListArray(list, show); }

}  // namespace life
