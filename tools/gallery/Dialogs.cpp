// Every skin of the dialogs and boxes, opened by the rules with a text that uses it.

#include <algorithm>
#include <functional>
#include <set>
#include <utility>

#include "life/managers/AEventManage.h"
#include "life/managers/MessageManage.h"
#include "life/managers/RoleManage.h"
#include "life/managers/WrokManage.h"
#include "life/records/Attr.h"
#include "life/records/EventParameter.h"
#include "life/records/MenuParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/Shared.h"
#include "life/state/SystemData.h"
#include "life/windows/Skins.h"
#include "life/windows/WindowLayer.h"
#include "runtime/core/Numbers.h"
#include "tools/gallery/Chapters.h"

namespace gallery {
namespace {

using namespace life;
using namespace support;
using runtime::toText;

/// An event that happens whatever the date and the life.
std::shared_ptr<EventParameter> eventAbout(int row, const Person& person) {
    auto event = EventParameter::getData(row);
    event->myFriendParameter = systemData().myFriendParameter = person;
    return event;
}

/// Moves the life to the first date at which the event's timing and conditions hold, every chance taken, so that its
/// picture shows her at an age and in a month at which it can happen. Where no date will do, as for an event that
/// waits for something else, the ages it names are enough; where none are, the date stays.
void dateFor(const EventParameter& row) {
    const int age = gameData().year;
    const int month = gameData().month;
    const Range ages = row.getRange(EventCol::Ages);
    const bool timed = !row.isSheetNull(EventCol::Ages);
    const auto holds = [&] { return row.isSheetNull(EventCol::Conditions) || row.isTJSX(); };
    const std::function<bool()> onTime = [&] { return row.isReady(); };
    const std::function<bool()> atAge = [&] {
        return !timed || EventParameter::isAgeReady(ages) || EventParameter::isAgeReadySame(ages);
    };
    const int luck = std::exchange(systemData().isRate100, 1);
    const auto found = [&] {
        for (const auto& fits : {onTime, atAge}) {
            if (holds() && fits()) return true;
            for (int year = 18; year <= 90; ++year) {
                for (int moon = 1; moon <= 12; ++moon) {
                    setDate(year, moon);
                    if (holds() && fits()) return true;
                }
            }
            setDate(age, month);
        }
        return false;
    }();
    systemData().isRate100 = luck;
    if (found) broadcastStateChange();
}

/// A child of the age that a child's event names, in the month it names.
Person childFor(const EventParameter& row) {
    if (const int month = row.getSheetInt(EventCol::Month); month >= 1 && month <= 12) {
        setDate(gameData().year, month);
        broadcastStateChange();
    }
    return child(ChildSex::Daughter, row.getRange(EventCol::Ages).low);
}

/// The man an event concerns: the husband whose own marriage events hold it, else the one she has. She leaves the
/// one for the other, as a life can.
Person& husbandFor(const EventParameter& row, Person& man) {
    const int role = row.getType26();
    if (role == 0 || role == man->id) return man;
    man->addNoMary();
    man = know(role, 70);
    man->addMary();
    broadcastStateChange();
    return man;
}

/// Whether the activity is offered only in high society: every menu that lists it is of high society alone.
bool isForHighSociety(int activityId) {
    bool listed = false;
    for (MenuParameter menu(1); menu.exists(); menu = MenuParameter(menu.id + 1)) {
        if (std::ranges::count(menu.getArrayID(), activityId) == 0) continue;
        if (menu.getType16() != 1) return false;
        listed = true;
    }
    return listed;
}

/// What is done with a husband or for a child; the family's chapter shows it with the one it is for.
bool isForFamily(int activityId) {
    return activityId == ActivityId::HaveChild ||
           (activityId >= ActivityId::ChildLesson && activityId <= ActivityId::LastChildWedding);
}

/// One confirmation for each type of activity in each of its skins, each in the mode of life that offers it.
void shootConfirmations(Tour& tour) {
    std::set<std::pair<int, int>> seen;
    for (WrokParameter activity(1); activity.exists(); ++activity.id) {
        const std::pair kind{activity.getType(), activity.getYesNoWinID()};
        if (activity.isTypeArray({0, ActivityType::Date, ActivityType::Single, ActivityType::MiniGame}) ||
            isForFamily(activity.id) || seen.contains(kind)) {
            continue;
        }
        setValue(Attr::Stamina, 50);
        gameData().gameModel = isForHighSociety(activity.id) ? GameMode::HighSociety : GameMode::Ordinary;
        broadcastStateChange();
        WrokManage::instance().addRunID(activity.id, nullptr);
        if (tour.find("btn/onOK")) {
            seen.insert(kind);
            tour.shoot("activity-type-" + toText(kind.first));
        }
        windows().closeAllWindows();
        tour.settle();
    }
    gameData().gameModel = GameMode::Ordinary;
    broadcastStateChange();
}

/// The offer that follows the right answer to the open event.
void shootAdvertOffer(Tour& tour, int row) {
    tour.press(systemData().myEventParameter->isSelectOK(Answer::Ok) ? "btn/onOK" : "btn/onNO");
    tour.shoot("event-" + toText(row) + "-answered");
}

/// One event for each form of each type, and for each kind of advert offer.
void shootEvents(Tour& tour) {
    Person man = husband();
    std::set<std::tuple<bool, int, int>> seen;
    for (EventParameter row(1); row.exists(); ++row.id) {
        if (row.isTypeArray({0, EventType::Proposal}) || row.isOverType() || row.isSheet(EventCol::Unlocks)) continue;
        if (!seen.emplace(row.getType() == EventType::Child, row.getType5(), row.getType23()).second) continue;
        const bool aboutChild = row.getType() == EventType::Child;
        if (!aboutChild) dateFor(row);
        AEventManage::instance().runEvent(eventAbout(row.id, aboutChild ? childFor(row) : husbandFor(row, man)));
        tour.shoot("event-" + toText(row.id));
        if (row.getType5() == EventForm::Choice && row.getType23() != EventAdvert::None) shootAdvertOffer(tour, row.id);
        windows().closeAllWindows();
        tour.settle();
    }
}

}  // namespace

void dialogs(Tour& tour) {
    tour.liveTo(autoplay::Strategy::Career, 26, 12);
    tour.press("onNext");
    tour.shootAndClose("reminder");
    tour.press("onModel");
    tour.shootAndClose("high-society");

    gameData().addWrokList(
        WrokParameter::getData(findActivity(ActivityType::Property, [](const auto& item) { return item.isHome(); })));
    broadcastStateChange();
    shootConfirmations(tour);
    WrokManage::instance().addRunWin(gameData().userWrokList.front());
    tour.shootAndClose("sale");

    tour.takeUp(ActivityType::Rental);
    tour.takeUp(ActivityType::Job);
    tour.openActivity(gameData().wrokID);
    tour.shootAndClose("own-job");
    tour.endMonth();
    tour.dismissUntil(Skin::AdvertOffer);
    tour.shoot("salary-review");
    tour.dismissUntil();
    shootEvents(tour);
}

void boxes(Tour& tour) {
    tour.liveTo(autoplay::Strategy::Career, 26);
    tour.press("onModel");
    tour.press("btn/onOK");
    tour.shootAndClose("shortfall");

    systemData().selectFriendParameter = systemData().myFriendParameter = know(kMan);
    std::set<std::pair<int, int>> seen;
    for (MessageParameter row(1); row.exists(); ++row.id) {
        const std::pair kind{row.getUIID(), row.getType3()};
        if (seen.contains(kind) || !row.isSheet(MessageCol::Text)) continue;
        MessageManage::instance().addMessageID(row.id);
        if (tour.topWindow().empty()) continue;
        seen.insert(kind);
        tour.shootAndClose("message-" + toText(row.id));
    }
    for (const int row : {MessageId::GrandWedding, MessageId::HusbandDied}) {
        MessageManage::instance().addMessageID(row);
        tour.shootAndClose("message-" + toText(row));
    }

    roleManage().addRole(kWoman);
    tour.shootAndClose("new-friend");
    // A month's diary holds each message once: the box over another comes in the month after.
    ++gameData().months;
    setDate(gameData().year, gameData().month + 1);
    broadcastStateChange();
    MessageManage::instance().addMessageID(MessageId::GrandWedding);
    tour.settle();
    windows().addClickInfo("中介小哥白了你一眼。");
    tour.shootAndClose("one-over-another");

    for (const int attribute : {Attr::Mood, Attr::Health, Attr::Money}) gameData().addSX(attribute, 5, true);
    broadcastStateChange();
    tour.advance(500);
    tour.snap("toasts");
}

}  // namespace gallery
