// Friends, the family, and the book that remembers them.

#include "life/managers/AEventManage.h"
#include "life/managers/AdAwardManage.h"
#include "life/managers/RoleManage.h"
#include "life/managers/WrokManage.h"
#include "life/records/Attr.h"
#include "life/records/CJParameter.h"
#include "life/records/EventParameter.h"
#include "life/records/FriendParameter.h"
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
using runtime::toText;

constexpr char kFriendWindow[] = "BoyWinUI";
constexpr char kChildWindow[] = "ChildWinUI";

void withLuck() {
    runtime::Random::instance().setSource([] { return 0.0; });
}

/// Shoots what a button of the open window brings, and comes back.
void shootAnswer(Tour& tour, const char* button, const std::string& name) {
    const std::string window = tour.topWindow();
    setValue(Attr::Stamina, 50);
    tour.press(button);
    tour.shoot(name);
    tour.dismissUntil(window);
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

void receiveGifts(const Person& giver) {
    for (const int relationship : {55, 65, 75, 85, 95}) {
        setValue(giver->getType8(), relationship);
        giver->addGiftAward();
    }
}

void own(int kind, int count) {
    for (WrokParameter item(1); item.exists() && count > 0; ++item.id) {
        if (!item.isType21(kind)) continue;
        gameData().addWrokList(WrokParameter::getData(item.id));
        --count;
    }
}

/// A child of the marriage, born when the player was `age` years younger.
Person childOf(const Person& father, int sex, int age) {
    Person born = child(sex, age);
    born->fatherKeyID = father->keyID;
    return born;
}

void shootBook(Tour& tour, const std::string& name) {
    tour.press("onCJ");
    for (int page = 1; page <= 3; ++page) {
        tour.shoot(name + "-" + toText(page));
        tour.press("btn/onNext");
    }
}

}  // namespace

void friends(Tour& tour) {
    tour.liveTo(autoplay::Strategy::Career, 26);
    const Person man = know(kMan, 70);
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

    receiveGifts(man);
    tour.press("onGift");
    tour.shoot("gifts");
    tour.press("onSell");
    tour.shoot("gift-warning");
    tour.press("btn/onOK");
    tour.shootAndClose("gift-sale");

    setDate(27, 1);
    const Person woman = know(kWoman, 85);
    tour.press("onFriend");
    tour.dismissUntil("Win1UI");
    tour.wheel({240, 450}, -30);
    tour.settle();
    shootShower(tour, "birthday", [&] { tour.tapText(woman->getName1()); });
    tour.dismissUntil(kFriendWindow);
    tour.shootAndClose("woman");

    man->addOver();
    tour.visit(man);
    tour.shootAndClose("departed");
}

void family(Tour& tour) {
    tour.liveTo(autoplay::Strategy::Career, 30);
    const Person man = systemData().myFriendParameter = know(kMan, 90);
    const auto proposal = EventParameter::getData(man->getSheetInt(RoleCol::Proposal));
    proposal->myFriendParameter = man;
    shootShower(tour, "proposal", [&] { AEventManage::instance().runEvent(proposal); });
    tour.press("btn/onOK");
    for (const char* option : {"a1/a2", "a2/a3", "a3/a2"}) tour.press(option);
    tour.shoot("wedding");
    tour.press("btn/onOK");
    tour.shootAndClose("married");

    tour.visit(man);
    withLuck();
    broadcastStateChange();
    withoutLuck();
    tour.shoot("husband");
    shootAnswer(tour, "onMaryInfo", "chart-empty");
    setValue(Attr::Money, 0);
    shootAnswer(tour, "onAddChild", "too-poor");
    setValue(Attr::Money, 5'000'000);
    tour.press("onAddChild");
    tour.shoot("having-a-child");
    tour.press("btn/onOK");
    tour.shootAndClose("birth");

    // Eleven Januaries into the marriage, a bar for each.
    setDate(41, 5);
    man->xfList = {390, 150, 220, 260, 310, 180, 560, 420, 300, 700, 495};
    man->maryMonth = static_cast<int>(man->xfList.size());
    broadcastStateChange();
    tour.dismissUntil();
    tour.visit(man);
    shootAnswer(tour, "onMaryInfo", "chart");

    // The youngest, born when she was 41.
    setDate(47, 5);
    tour.dismissUntil();
    tour.visit(childOf(man, ChildSex::Son, 6));
    tour.shoot("son");
    shootAnswer(tour, "onM1", "lesson");
    shootAnswer(tour, "onOK", "hug");
    tour.dismissUntil();
    // Born two years into the marriage, and brought up with classes.
    setDate(56, 5);
    broadcastStateChange();
    const Person grownSon = childOf(man, ChildSex::Son, 24);
    grownSon->setSXValue(Attr::Intelligence, 120);
    grownSon->setSXValue(Attr::EmotionalIntelligence, 85);
    grownSon->setSXValue(Attr::WishToMarry, 40);
    grownSon->setSXValue(Attr::OwnRelation, 75);
    tour.visit(grownSon);
    tour.shoot("grown-son");
    WrokManage::instance().addRunID(ActivityId::ChildMatchmaking, systemData().selectFriendParameter);
    tour.shootAndClose("matchmaking");

    const Person daughter = childOf(man, ChildSex::Daughter, 25);
    daughter->setSXValue(Attr::Intelligence, 140);
    daughter->setSXValue(Attr::EmotionalIntelligence, 90);
    daughter->setSXValue(Attr::WishToMarry, 100);
    daughter->setSXValue(Attr::OwnRelation, 85);
    tour.visit(daughter);
    tour.dismissUntil(kChildWindow);
    tour.shoot("daughter");
    shootHint(tour, "wedding-hint");
    shootAnswer(tour, "onM3", "her-wedding");
    tour.dismissUntil();

    WrokManage::instance().addRunID(ActivityId::Funeral, know(kWoman));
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

    // A long life that has reached every achievement, so the summary agrees with the medals.
    setDate(90, 5);
    const Person man = husband();
    own(PropertyKind::Home, 7);
    own(PropertyKind::Car, 3);
    for (int each = 0; each < 3; ++each) {
        childOf(man, each % 2 == 0 ? ChildSex::Son : ChildSex::Daughter, 55 - each * 5);
    }
    gameData().logMonthParameter.wrokTypeList[ActivityType::PartTime] = 720;
    gameData().setSXValue(Attr::Prestige, 25'000);
    setValue(Attr::Popularity, 1'250'000);
    for (CJParameter achievement(1); achievement.exists(); ++achievement.id) gameData().cjListID[achievement.id] = 1;
    shootBook(tour, "full");
    tour.drag({240, 300}, {240, 130});
    tour.drag({240, 600}, {240, 400});
    tour.shoot("full-scrolled");
    tour.pressText(CJParameter(AchievementId::LastOfCouponGroup).getName1());
    tour.shootAndClose("medal");

    tour.press("onStore");
    tour.press("vipMc");
    tour.press("offerMc");
    tour.shoot("coupons");
    tour.press("onB2");
    tour.shoot("daily-coupon");
}

}  // namespace gallery
