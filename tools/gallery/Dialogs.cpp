// Every skin of the dialogs and boxes, opened by the rules with a text that uses it.

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "life/managers/AEventManage.h"
#include "life/managers/MessageManage.h"
#include "life/managers/RoleManage.h"
#include "life/managers/WrokManage.h"
#include "life/records/Attr.h"
#include "life/records/EventParameter.h"
#include "life/records/FriendParameter.h"
#include "life/records/MenuParameter.h"
#include "life/records/MessageParameter.h"
#include "life/records/MonthParameter.h"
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

using autoplay::Strategy;

/// The lives of each mode in which an event that the chapter's own lives pass by is looked for: a scene of an office's
/// January comes to about one career in four.
constexpr int kSeedsForARareEvent = 2 * Tour::kSeedsTried;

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

/// A husband who has reached the age he dies at dies as the year turns to September.
constexpr int kMonthBeforeHusbandsDeath = 8;

/// Her wedding held in its month by the rules, with the feast and the journey that make it a grand one; its box is
/// left open.
void holdGrandWedding(Tour& tour) {
    const auto proposal = proposalOfHerWedding(tour);
    AEventManage::instance().runEvent(proposal);
    tour.press("btn/onOK");
    // A hired dress, the island hotel and a journey round the world: 401000, the least that makes a wedding grand. The
    // savings of the life that comes to it vary with the sheets, so a shortfall is made up, as a gift from home would.
    constexpr int kGrandWedding = 401000;
    if (const double savings = gameData().getSXValue(Attr::Money); savings < kGrandWedding) {
        gameData().addSX(Attr::Money, runtime::toInt64(kGrandWedding - savings), true);
        broadcastStateChange();
    }
    for (const char* option : {"a1/a3", "a2/a1", "a3/a1"}) tour.press(option);
    tour.press("btn/onOK");
    tour.dismissUntilText(MessageParameter(MessageId::GrandWedding).getName2());
}

/// Whether her life now is one in which the activity is offered: of its ages, and in the mode of life that lists it.
bool isOfferedNow(int activityId) {
    const WrokParameter activity(activityId);
    const bool society = gameData().gameModel == GameMode::HighSociety;
    // Her own job opens the window of the job she has, which the chapter shows apart.
    return activity.isAgeInt(gameData().year) && isForHighSociety(activityId) == society &&
           activityId != gameData().wrokID;
}

/// Whether her life now offers the activity and asks her to confirm it: a job is applied for by a woman who has none.
bool isAskedNow(int activityId) {
    return isOfferedNow(activityId) && (!WrokParameter(activityId).isType(ActivityType::Job) || gameData().wrokID == 0);
}

/// The first month of a career life at which the activity is offered and asked for.
void liveToOffer(Tour& tour, int activityId) {
    const WrokParameter activity(activityId);
    const bool society = isForHighSociety(activityId);
    tour.liveUntil(Strategy::Career, activity.getName1() + (society ? " in high society" : ""),
                   [activityId] { return isAskedNow(activityId); });
}

using Kind = std::pair<int, int>;

Kind kindOf(const WrokParameter& activity) { return {activity.getType(), activity.getYesNoWinID()}; }

/// Each kind of confirmation, a type of activity in one of its skins, with its activities in the order of the sheet.
std::vector<std::pair<Kind, std::vector<int>>> confirmationKinds() {
    std::vector<std::pair<Kind, std::vector<int>>> kinds;
    for (WrokParameter activity(1); activity.exists(); ++activity.id) {
        // A game of chance is played at once, with no confirmation, and a list of activities is one of the lists.
        if (activity.isTypeArray({0, ActivityType::Date, ActivityType::Single, ActivityType::MiniGame,
                                  ActivityType::GameOfChance, ActivityType::SubMenu}) ||
            isForFamily(activity.id)) {
            continue;
        }
        const Kind kind = kindOf(activity);
        auto found = std::ranges::find(kinds, kind, &std::pair<Kind, std::vector<int>>::first);
        if (found == kinds.end()) found = kinds.insert(kinds.end(), {kind, {}});
        found->second.push_back(activity.id);
    }
    return kinds;
}

/// Opens the activity's confirmation as its row does, and shoots it; false when it does not open.
bool shootConfirmation(Tour& tour, int activityId) {
    WrokManage::instance().addRunID(activityId, nullptr);
    const bool opened = tour.find("btn/onOK") != nullptr;
    if (opened) tour.shoot("activity-type-" + toText(WrokParameter(activityId).getType()));
    windows().closeAllWindows();
    tour.settle();
    return opened;
}

/// One confirmation of each kind, first those that her life now offers, then each of the others in the first month of
/// a life that offers one of its activities.
void shootConfirmations(Tour& tour) {
    auto kinds = confirmationKinds();
    std::erase_if(kinds, [&](const auto& kind) {
        return std::ranges::any_of(kind.second,
                                   [&](int id) { return isOfferedNow(id) && shootConfirmation(tour, id); });
    });
    for (const auto& [kind, activities] : kinds) {
        const bool shot = std::ranges::any_of(activities, [&](int id) {
            try {
                if (!isAskedNow(id)) liveToOffer(tour, id);
            } catch (const support::DriverError&) {
                return false;
            }
            return shootConfirmation(tour, id);
        });
        if (!shot) {
            throw support::DriverError("no career life is offered an activity of type " + toText(kind.first) +
                                       " in skin " + toText(kind.second));
        }
    }
}

/// The offer that follows the right answer to the open event.
void shootAdvertOffer(Tour& tour, int row) {
    tour.press(systemData().myEventParameter->isSelectOK(Answer::Ok) ? "btn/onOK" : "btn/onNO");
    tour.shoot("event-" + toText(row) + "-answered");
}

/// The one an event is about: the child of its ages, the man whose marriage it is about, or else her husband, or the
/// man she knows best.
Person personFor(const EventParameter& row) {
    if (row.getType() == EventType::Child) {
        const Range ages = row.getRange(EventCol::Ages);
        return someone([ages](const FriendParameter& child) {
            return child.isChild() && child.isEventReady() && child.isSXAge(ages);
        });
    }
    if (const int role = row.getType26(); role != 0) {
        return someone([role](const FriendParameter& man) { return man.id == role && man.isMary(); });
    }
    if (roleManage().myMaryRole) return roleManage().myMaryRole;
    Person closest;
    for (const Person& man : gameData().roleList) {
        if (!man->isBoyFriend() || man->isOver()) continue;
        if (!closest || valueOf(man->getType8()) > valueOf(closest->getType8())) closest = man;
    }
    return closest;
}

/// Whether the event can come to her life now, every chance taken: its date, its month and its conditions hold, and
/// there is somebody for it to be about.
bool canHappenNow(int id) {
    EventParameter row(id);
    const bool aboutChild = row.getType() == EventType::Child;
    const bool aboutHusband =
        row.getType26() != 0 || row.isTypeArray({EventType::Divorce, EventType::DivorceWithRescue});
    Person person;
    try {
        person = personFor(row);
    } catch (const support::DriverError&) {
        return false;
    }
    if ((aboutChild || aboutHusband) && !person) return false;
    row.myFriendParameter = person;
    const int month = row.getSheetInt(EventCol::Month);
    const bool inItsMonth = month < 1 || month > 12 || gameData().month == month;
    const int luck = std::exchange(systemData().isRate100, 1);
    const bool holds = row.isSheetNull(EventCol::Conditions) || row.isTJSX();
    const bool timed = !row.isSheetNull(EventCol::Ages);
    const Range ages = row.getRange(EventCol::Ages);
    const int limit = row.getSheetInt(EventCol::RunLimit);
    const bool usedUp = limit != 0 && countOf(gameData().eventListOK1, id) >= limit;
    // A careful wife's marriage is never in the crisis that ends it: the nearest that her life comes to it is her
    // marriage to the man it is about.
    const bool divorce = row.isTypeArray({EventType::Divorce, EventType::DivorceWithRescue});
    const bool onItsDate =
        aboutChild ? inItsMonth
        : divorce
            ? !usedUp
            : row.isReady() || (!usedUp && inItsMonth && !aboutHusband &&
                                (!timed || EventParameter::isAgeReady(ages) || EventParameter::isAgeReadySame(ages)));
    systemData().isRate100 = luck;
    return holds && onItsDate;
}

/// A friend of the cast whom she has not met yet.
int someoneNew() {
    for (FriendParameter member(1); member.exists(); ++member.id) {
        if (member.isFriend() && !hasSomeone([&](const FriendParameter& known) { return known.id == member.id; })) {
            return member.id;
        }
    }
    throw support::DriverError("she knows everybody");
}

/// Whether the event can no longer come to her life: she is older than its ages, or she has married another man than
/// the one it is about.
bool isPast(int id) {
    const EventParameter row(id);
    if (const int role = row.getType26(); role != 0) {
        return hasSomeone([role](const FriendParameter& man) { return man.isMary() && man.id != role; });
    }
    const Range ages = row.getRange(EventCol::Ages);
    if (row.getType() == EventType::Child) {
        // Past the years of having children, she waits for one of her own of its ages.
        const bool pastChildren = WrokParameter(ActivityId::HaveChild).getRange(Col::Ages).high < gameData().year;
        return pastChildren && !hasSomeone([ages](const FriendParameter& child) {
                   return child.isChild() && !child.isOver() && child.getSXValue(Attr::Age) <= ages.high;
               });
    }
    if (row.isSheetNull(EventCol::Ages)) return false;
    const int month = row.getSheetInt(EventCol::Month);
    const bool exactDate = month == EventMonth::ExactDate || month == EventMonth::ExactDateInMonthsRun;
    return gameData().year > (exactDate ? ages.low : ages.high);
}

/// The lives in which an event may be looked for: one about a child or a marriage needs a family; any other may need
/// an office or a family, and, when `wide`, a business of her own, whichever its conditions ask for.
std::vector<Strategy> livesFor(const EventParameter& row, bool wide) {
    if (row.getType() == EventType::Child) return {Strategy::Family};
    if (row.getType26() != 0 || row.isTypeArray({EventType::Divorce, EventType::DivorceWithRescue})) {
        return {Strategy::Family};
    }
    if (wide) return {Strategy::Career, Strategy::Family, Strategy::Business};
    return {Strategy::Career, Strategy::Family};
}

/// One event for each form of each type, and for each kind of advert offer, each in the first month of a life that
/// it can come to, about the one it is about.
void shootEvents(Tour& tour) {
    std::vector<std::pair<std::tuple<bool, int, int>, std::vector<int>>> kinds;
    for (EventParameter row(1); row.exists(); ++row.id) {
        if (row.isTypeArray({0, EventType::Proposal}) || row.isOverType() || row.isSheet(EventCol::Unlocks)) continue;
        const std::tuple kind{row.getType() == EventType::Child, row.getType5(), row.getType23()};
        auto found = std::ranges::find(kinds, kind, &decltype(kinds)::value_type::first);
        if (found == kinds.end()) found = kinds.insert(kinds.end(), {kind, {}});
        found->second.push_back(row.id);
    }
    for (const auto& [kind, rows] : kinds) {
        // The chapter's own career and family are asked first for any row of the kind, and only then a few more
        // lives for each, of every mode: she marries one of the men, and a scene of a few ages comes by chance, so
        // that many lives pass it by.
        const auto reachedIn = [&](bool wide) {
            return [&tour, wide](int id) {
                const EventParameter row(id);
                const int tried = wide ? kSeedsForARareEvent : row.getType26() != 0 ? Tour::kSeedsTried : 1;
                for (const Strategy strategy : livesFor(row, wide)) {
                    try {
                        tour.liveUntil(
                            strategy, "event " + toText(id), [id] { return canHappenNow(id); }, tried,
                            [id] { return isPast(id); });
                        return true;
                    } catch (const support::DriverError&) {
                    }
                }
                return false;
            };
        };
        auto row = std::ranges::find_if(rows, reachedIn(false));
        if (row == rows.end()) row = std::ranges::find_if(rows, reachedIn(true));
        if (row == rows.end()) {
            throw support::DriverError("no life comes to an event of type " + toText(std::get<1>(kind)) +
                                       " and advert " + toText(std::get<2>(kind)));
        }
        auto event = EventParameter::getData(*row);
        event->myFriendParameter = systemData().myFriendParameter = personFor(*event);
        AEventManage::instance().runEvent(event);
        tour.shoot("event-" + toText(*row));
        if (event->getType5() == EventForm::Choice && event->getType23() != EventAdvert::None) {
            shootAdvertOffer(tour, *row);
        }
        windows().closeAllWindows();
        tour.settle();
    }
}

}  // namespace

void dialogs(Tour& tour) {
    tour.liveUntil(
        Strategy::Career, "a job and a home of her own in the December of 26",
        [] {
            const GameData& life = gameData();
            return life.year == 26 && life.month == 12 && life.wrokID != 0 &&
                   std::ranges::any_of(life.userWrokList, [](const auto& item) { return item->isHome(); });
        },
        Tour::kSeedsTried, [] { return gameData().year > 26; });
    tour.press("onNext");
    tour.shootAndClose("reminder");
    tour.press("onModel");
    tour.shootAndClose("high-society");

    const auto home = std::ranges::find_if(gameData().userWrokList, [](const auto& item) { return item->isHome(); });
    WrokManage::instance().addRunWin(*home);
    tour.shootAndClose("sale");
    tour.openActivity(gameData().wrokID);
    tour.shootAndClose("own-job");
    tour.endMonth();
    tour.dismissUntil(Skin::AdvertOffer);
    tour.shoot("salary-review");
    tour.dismissUntil();

    shootConfirmations(tour);
    shootEvents(tour);
}

void boxes(Tour& tour) {
    const std::function<bool()> single = [] {
        return gameData().year >= 26 && hasSomeone([](const FriendParameter& man) { return man.isBoyFriend(); });
    };
    tour.liveUntil(Strategy::Career, "a man she knows at 26", single);
    tour.press("onModel");
    tour.press("btn/onOK");
    tour.shootAndClose("shortfall");

    systemData().selectFriendParameter = systemData().myFriendParameter = personFor(EventParameter(1));
    std::set<std::pair<int, int>> seen;
    for (MessageParameter row(1); row.exists(); ++row.id) {
        const std::pair kind{row.getUIID(), row.getType3()};
        if (seen.contains(kind) || !row.isSheet(MessageCol::Text)) continue;
        MessageManage::instance().addMessageID(row.id);
        if (tour.topWindow().empty()) continue;
        seen.insert(kind);
        tour.shootAndClose("message-" + toText(row.id));
    }
    // A grand wedding, and the death of her husband: the game opens each of their boxes once, as her life comes to it.
    holdGrandWedding(tour);
    tour.shootAndClose("message-" + toText(MessageId::GrandWedding));
    const std::function<bool()> lastMonth = [] {
        const RoleManage::Person& husband = roleManage().myMaryRole;
        return gameData().month == kMonthBeforeHusbandsDeath && husband && husband->isEventReady() && husband->isOver();
    };
    tour.liveUntil(Strategy::Family, "the last month of her husband", lastMonth);
    tour.endMonth();
    tour.dismissUntilText(MessageParameter(MessageId::HusbandDied).getName2());
    tour.shootAndClose("message-" + toText(MessageId::HusbandDied));

    // Somebody whom she has yet to meet, while she is young.
    tour.liveUntil(Strategy::Career, "a man she knows at 26", single);
    roleManage().addRole(someoneNew());
    tour.shootAndClose("new-friend");
    // The box over another comes in the same month of that life lived again.
    holdGrandWedding(tour);
    windows().addClickInfo("中介小哥白了你一眼。");
    tour.shootAndClose("one-over-another");

    for (const int attribute : {Attr::Mood, Attr::Health, Attr::Money}) gameData().addSX(attribute, 5, true);
    broadcastStateChange();
    tour.advance(500);
    tour.snap("toasts");
}

}  // namespace gallery
