#include "tests/support/CarefulPlayer.h"

#include <array>

#include "life/managers/AEventManage.h"
#include "life/managers/RoleManage.h"
#include "life/records/Attr.h"
#include "life/records/EventParameter.h"
#include "life/records/Rows.h"
#include "life/state/GameData.h"
#include "life/windows/Skins.h"
#include "screens/dialogs/GameOver.h"
#include "tests/support/GemPlayer.h"
#include "tools/autoplay/Lives.h"
#include "tools/autoplay/Offers.h"

namespace support {
namespace {

using namespace life;
using autoplay::Offer;

constexpr int kMovesOut = 22;
constexpr double kComfortable = 70;
constexpr int kMostWindows = 100;
/// Added to a pastime's price when she weighs it against what it does, so that a free one does not win by that alone.
constexpr double kPriceOffset = 100;
/// The share of questions that she answers yes.
constexpr double kAgrees = 0.3;
/// Looking around, she goes no deeper than a list of a list, scrolls it by some notches and taps where its rows lie.
constexpr int kMostListsDeep = 2;
constexpr int kMostNotches = 8;
constexpr double kRowsX = 240;
constexpr double kRowsTop = 280;
constexpr double kRowsBottom = 630;
/// A business she opens costs at most this share of her savings.
constexpr double kShareForABusiness = 0.5;
constexpr int kChildrenWanted = 2;
/// She tries for a child once a year, in May.
constexpr int kMonthForAChild = 5;
constexpr char kSale[] = "年终大促";
constexpr char kTakeTheScore[] = "收下奖金";
constexpr char kManWindow[] = "BoyWinUI";

double effectOn(int attribute, const Offer& offer) {
    double sum = 0;
    for (const DataA& effect : offer.effects) sum += effect.id == attribute ? effect.value : 0;
    return sum;
}

/// What it does for the attribute, for what it costs.
double worthFor(int attribute, const Offer& offer) { return effectOn(attribute, offer) / (kPriceOffset + offer.price); }

/// One row of a menu's own list, which she can afford now.
bool isWithinReach(const Offer& offer) {
    return !offer.partner && offer.route.rows.size() == 2 && offer.price <= valueOf(Attr::Money) && offer.isOpen();
}

bool isPastime(const Offer& offer) {
    return offer.type == ActivityType::Plain || offer.type == ActivityType::Tiring ||
           offer.type == ActivityType::Single;
}

bool isSuitor(const FriendParameter& man) { return man.isBoyFriend() && !man.isOver() && man.mary == Marriage::Never; }

/// The man she is closest to among those who may propose, the first she met of equals; null when there is none.
Person suitor() {
    Person closest;
    for (const Person& man : gameData().roleList) {
        if (!isSuitor(*man)) continue;
        const double relationship = valueOf(man->getType8());
        const double best = closest ? valueOf(closest->getType8()) : -1;
        if (relationship > best || (relationship == best && man->id < closest->id)) closest = man;
    }
    return closest;
}

}  // namespace

bool CarefulPlayer::isOver() const { return topWindow() == screens::GameOver::NAME; }

void CarefulPlayer::liveToTheEnd(int caresUntil) {
    for (answerAll(); !isOver(); answerAll()) {
        if (gameData().year > autoplay::kOldestAge) throw DriverError("the life does not end");
        if (gameData().year < caresUntil) spendMonth();
        if (!isOver()) endMonth();
    }
}

void CarefulPlayer::spendMonth() {
    const GameData& life = gameData();
    if (life.year >= kMovesOut && valueOf(Attr::Homes) == 0) {
        doBest([](const Offer& offer) { return offer.type == ActivityType::Rental ? 1 / offer.price : 0; });
    }
    if (life.wrokID == 0 && valueOf(Attr::Homes) > 0 && valueOf(Attr::Retired) == 0) {
        doBest([](const Offer& offer) {
            return offer.type == ActivityType::Job ? offer.activity->getSX_CN_TO_ID().value : 0;
        });
    }
    for (const int vital : {Attr::Health, Attr::Mood, Attr::Health}) {
        if (valueOf(vital) >= kComfortable) continue;
        doBest([vital](const Offer& offer) { return isPastime(offer) ? worthFor(vital, offer) : 0; });
    }
    if (hopes_.business && !life.runsBusiness() && valueOf(Attr::Homes) > 0 && valueOf(Attr::Retired) == 0) {
        doBest([](const Offer& offer) {
            const bool affordable = offer.price <= kShareForABusiness * valueOf(Attr::Money);
            return offer.type == ActivityType::Business && affordable ? 1 / offer.price : 0;
        });
    }
    if (life.wrokID == 0) {
        doBest([this](const Offer& offer) { return offer.type == ActivityType::PartTime ? dice_.between(0, 1) : 0; });
    }
    if (hopes_.family && !isOver()) {
        if (const Person& husband = roleManage().myMaryRole) {
            if (life.month == kMonthForAChild) haveAChild(husband);
        } else if (const Person man = suitor()) {
            court(man);
        }
    }
    if (life.month % 3 == 0 && !isOver()) lookAround();
}

void CarefulPlayer::doBest(const Liking& liking) {
    if (isOver()) return;
    int best = 0;
    double bestLiking = 0;
    for (const Offer& offer : autoplay::listOffers()) {
        const double liked = isWithinReach(offer) ? liking(offer) : 0;
        if (liked <= bestLiking) continue;
        best = offer.id();
        bestLiking = liked;
    }
    if (best == 0) return;
    openActivity(best);
    if (game_.canTap("btn/onOK")) press("btn/onOK");
    answerAll();
}

// Opens a page of the status screen and, in a list, a row and a row of that row's list.
void CarefulPlayer::lookAround() {
    constexpr std::array kPages{"onGold", "onFriend", "onFriend", "onWrok", "onGame",
                                "onMore", "onCJ",     "onStore",  "onSet"};
    press(dice_.anyOf(kPages));
    for (int depth = 0; depth < kMostListsDeep && topWindow() == "Win1UI"; ++depth) {
        const runtime::Point row{kRowsX, dice_.between(kRowsTop, kRowsBottom)};
        game_.wheel(row, -dice_.below(kMostNotches));
        game_.settle();
        game_.tapAt(row);
        game_.settle();
    }
    if (game_.find("onCloseAdvert")) watchAdvert();
    dismiss();
    answerAll();
}

void CarefulPlayer::court(const Person& man) {
    for (const DataA& wish : EventParameter(man->getSheetInt(RoleCol::Proposal)).getMaryTJ()) {
        if (isOver() || !wish.isAmount() || valueOf(wish.id) >= wish.value) continue;
        if (wish.id == man->getType8()) {
            goOnDate(man);
        } else {
            doBest([&wish](const Offer& offer) { return worthFor(wish.id, offer); });
        }
    }
}

// The date that does most for their relationship for its price, if he has the time.
void CarefulPlayer::goOnDate(const Person& man) {
    const Offer* best = nullptr;
    double bestWorth = 0;
    const auto offers = autoplay::listOffers();
    for (const Offer& offer : offers) {
        if (offer.partner != man || !offer.isOpen() || offer.price > valueOf(Attr::Money)) continue;
        const double worth = worthFor(man->getType8(), offer);
        if (worth <= bestWorth) continue;
        best = &offer;
        bestWorth = worth;
    }
    if (!best) return;
    visit(man);
    dismissUntil(kManWindow);
    // He may have no time for her, today or at all.
    if (const std::string button = "onM" + std::to_string(best->dateButton + 1); game_.canTap(button)) press(button);
    answerAll();
}

void CarefulPlayer::haveAChild(const Person& husband) {
    if (roleManage().getChildNum() >= kChildrenWanted || !WrokParameter(ActivityId::HaveChild).isAge(false)) return;
    visit(husband);
    dismissUntil(kManWindow);
    if (game_.canTap("onAddChild")) press("onAddChild");
    if (game_.canTap("btn/onOK")) press("btn/onOK");
    answerAll();
}

void CarefulPlayer::playTheSale() {
    const GemPlayer gems(game_);
    gems.waitForBoard();
    gems.playToTheEnd();
    pressText(kTakeTheScore);
    game_.waitUntil([] { return !GemPlayer::hasBoard(); });
    game_.settle();
}

bool CarefulPlayer::agrees() {
    if (topWindowSays(AEventManage::kLeaseQuestion)) return true;
    if (topWindow() == Skin::Wedding) return hopes_.family;
    if (hopes_.business && topWindowSays(kSale)) return true;
    return dice_.chance(kAgrees);
}

/// The cheapest wedding, which the dowry and the bride price nearly always cover.
void CarefulPlayer::holdWedding() {
    for (const char* option : {"a1/a3", "a2/a3", "a3/a3"}) press(option);
    press("btn/onOK");
}

void CarefulPlayer::answerAll() {
    for (int count = 0; count < kMostWindows; ++count) {
        if (game_.find("onCloseAdvert")) watchAdvert();
        if (isOver()) return;
        if (GemPlayer::hasBoard()) {
            playTheSale();
        } else if (topWindow() == Skin::Wedding && !game_.canTap("btn/onNO")) {
            holdWedding();
        } else if (game_.canTap("btn/onOK") && game_.canTap("btn/onNO") && agrees()) {
            press("btn/onOK");
        } else if (!dismiss()) {
            return;
        }
    }
    throw DriverError("the windows do not end\n" + game_.describe());
}

}  // namespace support
