#include "tests/support/CarefulPlayer.h"

#include <array>

#include "life/managers/AEventManage.h"
#include "life/records/Attr.h"
#include "life/state/GameData.h"
#include "life/windows/Skins.h"
#include "screens/dialogs/GameOver.h"
#include "tests/support/LifeSetup.h"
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

double effectOn(int attribute, const Offer& offer) {
    double sum = 0;
    for (const DataA& effect : offer.effects) sum += effect.id == attribute ? effect.value : 0;
    return sum;
}

/// One row of a menu's own list, which she can afford now.
bool isWithinReach(const Offer& offer) {
    return !offer.partner && offer.route.rows.size() == 2 && offer.price <= valueOf(Attr::Money) && offer.isOpen();
}

bool isPastime(const Offer& offer) {
    return offer.type == ActivityType::Plain || offer.type == ActivityType::Tiring ||
           offer.type == ActivityType::Single;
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
        doBest([vital](const Offer& offer) {
            return isPastime(offer) ? effectOn(vital, offer) / (kPriceOffset + offer.price) : 0;
        });
    }
    if (life.wrokID == 0) {
        doBest([this](const Offer& offer) { return offer.type == ActivityType::PartTime ? dice_.between(0, 1) : 0; });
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

bool CarefulPlayer::agrees() {
    if (topWindowSays(AEventManage::kLeaseQuestion)) return true;
    return topWindow() != Skin::Wedding && dice_.chance(kAgrees);
}

void CarefulPlayer::answerAll() {
    for (int count = 0; count < kMostWindows; ++count) {
        if (game_.find("onCloseAdvert")) watchAdvert();
        if (isOver()) return;
        if (game_.canTap("btn/onOK") && game_.canTap("btn/onNO") && agrees()) {
            press("btn/onOK");
        } else if (!dismiss()) {
            return;
        }
    }
    throw DriverError("the windows do not end\n" + game_.describe());
}

}  // namespace support
