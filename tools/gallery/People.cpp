// Friends, the family, and the book that remembers them.

#include <algorithm>

#include "life/actions/ChildVisit.h"
#include "life/config/SXConfig.h"
#include "life/managers/AEventManage.h"
#include "life/managers/AdAwardManage.h"
#include "life/managers/RoleManage.h"
#include "life/managers/WrokManage.h"
#include "life/records/Attr.h"
#include "life/records/CJParameter.h"
#include "life/records/EventParameter.h"
#include "life/records/FriendParameter.h"
#include "life/records/GiftParameter.h"
#include "life/records/MenuParameter.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/GameData.h"
#include "life/state/Shared.h"
#include "life/state/SystemData.h"
#include "life/state/UserData.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Random.h"
#include "tools/gallery/Chapters.h"

namespace gallery {
namespace {

using namespace life;
using namespace support;
using autoplay::Strategy;
using runtime::toText;

constexpr char kFriendWindow[] = "BoyWinUI";
constexpr char kChildWindow[] = "ChildWinUI";
/// The button of a gift that she can sell.
constexpr char kSell[] = "出售";
/// A relationship at which she goes out with a man.
constexpr double kCourted = 50;
/// A friend above this sends her a wish, with a gift, in January.
constexpr double kForAWish = 80;
/// What a child takes of the family's assets.
constexpr double kAssetsPerChild = 1'000'000;
constexpr std::size_t kYearsCharted = 11;
/// Enough scrolling to pass the longest list of her people.
constexpr runtime::Point kListMiddle{240, 450};
constexpr int kNotchesAtATime = 2;
constexpr int kMostNotches = 60;

void withLuck() {
    runtime::Random::instance().setSource([] { return 0.0; });
}

/// Shoots what a button of the open window brings, and comes back.
void shootAnswer(Tour& tour, const char* button, const std::string& name) {
    const std::string window = tour.topWindow();
    tour.press(button);
    tour.shoot(name);
    tour.dismissUntil(window);
}

/// Scrolls the open list down until a row with the text can be tapped.
void scrollTo(Tour& tour, const std::string& text) {
    for (int notches = 0; !tour.canTapText(text); notches += kNotchesAtATime) {
        if (notches >= kMostNotches) throw DriverError("no row of the list says \"" + text + "\"");
        tour.wheel(kListMiddle, -kNotchesAtATime);
        tour.settle();
    }
}

void shootHint(Tour& tour, const std::string& name) {
    tour.advance(AdAwardManage::timeMax * 1000);
    tour.tap("onLookGirl");
    tour.watchAdvert();
    tour.shoot(name);
    tour.dismiss();
}

/// Shoots a celebration while its icons fall, scattered by chance.
void shootShower(Tour& tour, const std::string& name, const std::function<void()>& celebrate) {
    runtime::Random::instance().setSource({});
    celebrate();
    tour.advance(4000);
    tour.snap(name);
    withoutLuck();
}

/// A man who may still propose: single, living, and never married to her.
bool isSuitor(const FriendParameter& man) { return man.isBoyFriend() && !man.isOver() && man.mary == Marriage::Never; }

/// Whether the list of her relationships has a row for the person, in the mode of life that she is in.
bool isListed(const FriendParameter& person) {
    return std::ranges::any_of(SXConfig::instance().getMenu2(),
                               [&person](const auto& menu) { return menu->getSheetInt(MenuCol::Role) == person.id; });
}

bool isHusband(const FriendParameter& man) { return man.isBoyFriend() && man.isMary() && !man.isOver(); }

/// A living child of hers, of this sex and age.
std::function<bool(const FriendParameter&)> childOf(int sex, int age) {
    return [sex, age](const FriendParameter& child) {
        return child.isChild() && !child.isOver() && child.isBoy() == (sex == ChildSex::Son) &&
               runtime::toInt(child.getSXValue(Attr::Age)) == age;
    };
}

/// The last medal of the book that she has earned.
int earnedMedal() {
    int earned = 0;
    for (CJParameter achievement(1); achievement.exists(); ++achievement.id) {
        if (const auto found = gameData().cjListID.find(achievement.id);
            found != gameData().cjListID.end() && found->second != 0) {
            earned = achievement.id;
        }
    }
    if (earned == 0) throw DriverError("she has earned no medal");
    return earned;
}

void shootBook(Tour& tour, const std::string& name) {
    tour.press("onCJ");
    for (int page = 1; page <= 3; ++page) {
        tour.shoot(name + "-" + toText(page));
        tour.press("btn/onNext");
    }
}

}  // namespace

std::shared_ptr<EventParameter> proposalOfHerWedding(Tour& tour) {
    tour.liveUntil(Strategy::Family, "her marriage", [] { return roleManage().isMaryIng(); });
    const int wedded = gameData().months;
    const int husbandRole = someone(isHusband)->id;
    tour.liveUntil(
        Strategy::Family, "the month before her wedding", [wedded] { return gameData().months >= wedded - 1; }, 1);
    const Person man = systemData().myFriendParameter =
        someone([husbandRole](const FriendParameter& person) { return person.id == husbandRole; });
    auto proposal = EventParameter::getData(man->getSheetInt(RoleCol::Proposal));
    proposal->myFriendParameter = man;
    return proposal;
}

void friends(Tour& tour) {
    // A man she goes out with, before he has given her anything and before she marries.
    const auto courted = [](const FriendParameter& man) {
        return isSuitor(man) && valueOf(man.getType8()) >= kCourted && man.getAllGiftList().empty();
    };
    tour.liveUntil(Strategy::Family, "a man she goes out with",
                   [&] { return !roleManage().isMaryIng() && hasSomeone(courted); });
    const Person man = someone(courted);
    tour.visit(man);
    tour.shoot("man");
    tour.press("onChat");
    tour.shoot("quiz");
    tour.press("onB1");
    tour.shoot("answer");
    tour.dismissUntil(kFriendWindow);
    shootAnswer(tour, "onChat2", "chat");
    shootAnswer(tour, "onGift", "no-gift");
    shootHint(tour, "proposal-hint");
    tour.press("onM3");
    tour.shoot("date");
    withLuck();
    tour.tap("btn/onOK");
    withoutLuck();
    tour.shoot("date-outcome");
    tour.dismissUntil(kFriendWindow);
    shootAnswer(tour, "onM1", "no-time");
    shootAnswer(tour, "onOK", "heart-to-heart");

    // A man who has given her things, each of which she can sell.
    const auto giver = [](const FriendParameter& man) {
        return man.isBoyFriend() && !man.giftList.empty() &&
               std::ranges::all_of(man.giftList, [](const auto& gift) { return gift->getSellTitleString() == kSell; });
    };
    tour.liveUntil(Strategy::Family, "a man who has given her something to sell", [&] { return hasSomeone(giver); });
    tour.visit(someone(giver));
    tour.dismissUntil(kFriendWindow);
    tour.press("onGift");
    tour.shoot("gifts");
    tour.press("onSell");
    tour.shoot("gift-warning");
    tour.press("btn/onOK");
    tour.shootAndClose("gift-sale");

    // A woman friend close enough to send her a wish in January, with a gift.
    const auto close = [](const FriendParameter& woman) {
        return woman.isGirlFriend() && !woman.isOver() && woman.zfNum == 0 && valueOf(woman.getType8()) > kForAWish &&
               isListed(woman);
    };
    tour.liveUntil(Strategy::Family, "a close woman friend in January",
                   [&] { return gameData().month == 1 && hasSomeone(close); });
    const Person woman = someone(close);
    tour.press("onFriend");
    tour.dismissUntil("Win1UI");
    scrollTo(tour, woman->getName1());
    shootShower(tour, "birthday", [&] { tour.tapText(woman->getName1()); });
    tour.dismissUntil(kFriendWindow);
    tour.shootAndClose("woman");

    // His death marked, so that his page shows it: a man past the age he dies at lives on until it is.
    const auto departed = [](const FriendParameter& man) { return man.isBoyFriend() && man.isDead(); };
    tour.liveUntil(Strategy::Family, "a man she knew who has died", [&] { return hasSomeone(departed); });
    tour.visit(someone(departed));
    tour.shootAndClose("departed");
}

void family(Tour& tour) {
    // She is asked in the month before the wedding of her life, by the man she marries.
    const auto proposal = proposalOfHerWedding(tour);
    const Person man = proposal->myFriendParameter;
    shootShower(tour, "proposal", [&] { AEventManage::instance().runEvent(proposal); });
    tour.press("btn/onOK");
    for (const char* option : {"a1/a2", "a2/a3", "a3/a2"}) tour.press(option);
    tour.shoot("wedding");
    tour.press("btn/onOK");
    tour.shootAndClose("married");

    tour.visit(man);
    // A greeting of his that comes when she calls on him is closed before his window is shown.
    tour.dismissUntil(kFriendWindow);
    withLuck();
    broadcastStateChange();
    withoutLuck();
    tour.shoot("husband");
    shootAnswer(tour, "onMaryInfo", "chart-empty");
    // A young family's savings are short of what a child takes.
    shootAnswer(tour, "onAddChild", "too-poor");

    tour.liveUntil(Strategy::Family, "the means for her first child", [] {
        return roleManage().isMaryIng() && roleManage().getChildNum() == 0 &&
               valueOf(Attr::TotalAssets) >= kAssetsPerChild && WrokParameter(ActivityId::HaveChild).isAge(false);
    });
    tour.visit(someone(isHusband));
    tour.dismissUntil(kFriendWindow);
    tour.press("onAddChild");
    tour.shoot("having-a-child");
    tour.press("btn/onOK");
    tour.shootAndClose("birth");

    tour.liveUntil(Strategy::Family, "eleven Januaries of marriage", [] {
        return hasSomeone(
            [](const FriendParameter& man) { return isHusband(man) && man.xfList.size() >= kYearsCharted; });
    });
    tour.visit(someone(isHusband));
    tour.dismissUntil(kFriendWindow);
    shootAnswer(tour, "onMaryInfo", "chart");

    tour.liveUntil(Strategy::Family, "a son of 6", [] { return hasSomeone(childOf(ChildSex::Son, 6)); });
    tour.visit(someone(childOf(ChildSex::Son, 6)));
    tour.shoot("son");
    shootAnswer(tour, "onM1", "lesson");
    shootAnswer(tour, "onOK", "hug");
    tour.dismissUntil();

    tour.liveUntil(Strategy::Family, "a son of 24", [] { return hasSomeone(childOf(ChildSex::Son, 24)); });
    tour.visit(someone(childOf(ChildSex::Son, 24)));
    tour.shoot("grown-son");
    WrokManage::instance().addRunID(ActivityId::ChildMatchmaking, systemData().selectFriendParameter);
    tour.shootAndClose("matchmaking");

    // A daughter who wishes to marry, for whom the button of her marriage holds her wedding.
    const auto bride = [](const FriendParameter& child) {
        return child.isChild() && !child.isOver() && !child.isBoy() && !child.isMary() &&
               child.getSXValue(Attr::WishToMarry) >= ChildVisit::kWishToMarry;
    };
    tour.liveUntil(Strategy::Family, "a daughter who wishes to marry", [&] { return hasSomeone(bride); });
    tour.visit(someone(bride));
    tour.dismissUntil(kChildWindow);
    tour.shoot("daughter");
    shootHint(tour, "wedding-hint");
    shootAnswer(tour, "onM3", "her-wedding");
    tour.dismissUntil();

    const auto departed = [](const FriendParameter& friend_) { return friend_.isFriend() && friend_.isOver(); };
    tour.liveUntil(Strategy::Family, "a friend who has died", [&] { return hasSomeone(departed); });
    WrokManage::instance().addRunID(ActivityId::Funeral, someone(departed));
    tour.shoot("funeral");
}

void achievements(Tour& tour) {
    tour.beginLife();
    withoutLuck();
    shootBook(tour, "young");
    tour.dismiss();
    tour.press("onStore");
    tour.press("vipMc");
    tour.shootAndClose("no-coupons");

    // A long life, and the book of what it has reached.
    tour.liveTo(Strategy::Family, 80);
    shootBook(tour, "full");
    tour.drag({240, 300}, {240, 130});
    tour.drag({240, 600}, {240, 400});
    tour.shoot("full-scrolled");
    tour.pressText(CJParameter(earnedMedal()).getName1());
    tour.shootAndClose("medal");

    tour.press("onStore");
    tour.press("vipMc");
    tour.press("offerMc");
    tour.shoot("coupons");
    tour.press("onB2");
    tour.shoot("daily-coupon");
}

}  // namespace gallery
