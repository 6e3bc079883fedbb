/*
 * Plays through the book of achievements and the coupon list by pressing the game's own buttons.
 * Goals are met by setting attributes, and opening a window afterwards is what turns them into
 * entries. What a life has achieved is kept in gameData, while claimed coupons and the balance are
 * kept in userData and so outlast that life. The tests therefore change the state first, open the
 * window next, and then compare what is shown with both stores.
 */
#include <string_view>

#include "life/managers/CJManage.h"
#include "life/managers/RoleManage.h"
#include "life/records/CJParameter.h"
#include "life/records/DataA.h"
#include "life/records/GiftParameter.h"
#include "life/records/Rows.h"
#include "life/records/WrokParameter.h"
#include "life/state/SlotTable.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"
#include "screens/achievements/CJWin1.h"
#include "screens/scenes/WindowsLayer.h"
#include "tests/support/PlayTest.h"

namespace {

using namespace life;
using namespace support;
using testing::Contains;
using testing::HasSubstr;

constexpr char kCouponWindow[] = "WinBGUI1";

class Achievements : public PlayTest {
protected:
    void SetUp() override { beginLifeAt(20, 5, 1000); }

    /// Reaches the first achievement that pays a coupon.
    static CJParameter achieve() {
        const CJParameter achievement(AchievementId::FirstOfCouponGroup);
        // Only the attributes are set, each to exactly the value asked for. Nothing is recorded
        // here: the entry in cjListID appears once the book is opened.
        for (const DataA& goal : achievement.getTJList()) setValue(goal.id, goal.value);
        return achievement;
    }

    static void own(int kind, int count) {
        // Takes the id found and the ones right after it, so own(Home, 7) adds that id and the
        // next six. The sheet must hold the kind in consecutive rows.
        const int id = findActivity(ActivityType::Property, [kind](const auto& item) { return item.isType21(kind); });
        for (int each = 0; each < count; ++each) gameData().addWrokList(WrokParameter::getData(id + each));
    }

    void openCoupons() const {
        press("onStore");
        press("vipMc");
    }

    void watchDailyAdvert() const {
        press("onB2");
        // tap returns before the screen has settled, which leaves the advert to be handled by the
        // next call.
        tap("btn/onOK");
        watchAdvert();
        EXPECT_TRUE(topWindowSays("恭喜：获得VIP券1张"));
        // Ends on the coupon list, so the caller can go on there or run this a second time.
        dismissUntil(kCouponWindow);
    }
};

TEST_F(Achievements, TheBookOfAYoungLifeIsEmptyAndItsPagesWrapAround) {
    press("onCJ");
    // An empty list shows its own notice, while the marks beginning with more stand for rows below
    // the visible area. An empty list may show only the first kind.
    EXPECT_TRUE(find("noMedalsMc") && find("noPlatesMc"));
    EXPECT_FALSE(find("moreMedalsMc") || find("morePlatesMc"));
    EXPECT_TRUE(canTap("btn/onRePlay") && canTap("btn/onBackHome"));
    EXPECT_THAT(sounds, Contains(HasSubstr("nextpage")));
    inspect("book-1-empty");
    // Going back from page 1 lands on page 3, the next arrow returns to page 1 with her name as
    // header, and one more opens page 2.
    press("btn/onUP");
    EXPECT_THAT(textOf("txt1"), HasSubstr("你的人生还没有展开"));
    press("btn/onNext");
    EXPECT_EQ(textOf("txt1"), gameData().name);
    press("btn/onNext");
    EXPECT_TRUE(find("noHomesMc") && find("noCarsMc") && find("noChildrenMc"));
    EXPECT_FALSE(find("moreHomesMc") || find("moreCarsMc") || find("moreChildrenMc"));
    EXPECT_TRUE(canTap("btn/onRePlay") && canTap("btn/onBackHome"));
    inspect("book-2-empty");
    tap("onClose");
    EXPECT_EQ(topWindow(), "");
}

// Each page holds its own lists, and its header names her; the arrow that turned the page stays lit as the one chosen.
TEST_F(Achievements, EveryPageOfTheBookHasItsListsAndHerName) {
    own(PropertyKind::Home, 2);
    own(PropertyKind::Car, 1);
    child(ChildSex::Daughter, 1);
    achieve();
    press("onCJ");
    const auto book = std::dynamic_pointer_cast<screens::CJWin1>(screens::ViewBody::windowsLayer().childList().back());
    ASSERT_TRUE(book);
    const auto rows = [](const std::shared_ptr<screens::DragWinCore>& list) {
        // The value -1 tells a list that the page does not have from one that is present but
        // empty.
        return list ? static_cast<int>(list->myItemLayer->childList().size()) : -1;
    };
    const auto frameOf = [this](const char* button) {
        return std::dynamic_pointer_cast<runtime::Clip>(find(button))->currentFrame();
    };
    const auto& lists = CJManage::instance();
    // The expected sizes are read after the book has opened. Page 2 holds the two homes, the car
    // and the daughter made above, and page 3 has no lists.
    const struct {
        int list1, list2, list3;
    } pages[] = {{static_cast<int>(lists.getTypeArray1().size()), static_cast<int>(lists.getTypeArray2().size()), -1},
                 {2, 1, 1},
                 {-1, -1, -1}};
    // Without this, an achievement list that stayed empty would agree with the manager's empty one
    // and prove nothing.
    ASSERT_GT(pages[0].list1, 0);
    for (int page = 1; page <= 3; ++page) {
        const auto& wanted = pages[page - 1];
        EXPECT_EQ(rows(book->myList1), wanted.list1) << "page " << page;
        EXPECT_EQ(rows(book->myList2), wanted.list2) << "page " << page;
        EXPECT_EQ(rows(book->myList3), wanted.list3) << "page " << page;
        EXPECT_TRUE(topWindowSays(gameData().name)) << "page " << page;
        for (const char* arrow : {"btn/onUP", "btn/onNext"}) {
            // On page 1 no arrow has been tapped yet, so both stand on frame 1. From page 2 on,
            // the next arrow stands on frame 2.
            const int lit = page > 1 && arrow == std::string_view("btn/onNext") ? 2 : 1;
            EXPECT_EQ(frameOf(arrow), lit) << arrow << " on page " << page;
        }
        // The third press wraps round, so the loop leaves the book on page 1.
        press("btn/onNext");
    }
    EXPECT_NE(rows(book->myList1), -1) << "back on the first page";
    press("btn/onUP");
    EXPECT_EQ(frameOf("btn/onUP"), 2) << "the mark moves to the arrow tapped last";
    EXPECT_EQ(frameOf("btn/onNext"), 1);
}

// The cross shuts the book at once; its own button on every page lets it slide away.
TEST_F(Achievements, TheBookClosesAtOnceOrSlidesAwayFromEveryPage) {
    for (int page = 1; page <= 3; ++page) {
        press("onCJ");
        // Page 1 needs no press of the arrow, page 3 needs two.
        for (int turn = 1; turn < page; ++turn) press("btn/onNext");
        EXPECT_TRUE(canTap("btn/onExit")) << "page " << page;
        EXPECT_TRUE(canTap("btn/onClose")) << "page " << page;
        tap(page == 2 ? "btn/onClose" : "btn/onExit");
        // A single step tells the two ways of closing apart: after the cross the book is already
        // gone, after the button it is still on top and leaves only once things settle.
        step();
        EXPECT_EQ(topWindow(), page == 2 ? "" : "CJWinUI") << "page " << page;
        settle();
        EXPECT_EQ(topWindow(), "") << "page " << page;
    }
}

TEST_F(Achievements, TheBookShowsAFullLifeAndKeepsWhatItHasShown) {
    setDate(60, 5);
    husband();
    own(PropertyKind::Home, 7);
    own(PropertyKind::Car, 3);
    // Gives ages 30, 25, 20, 15 and 10, with sons first, third and fifth.
    for (int each = 0; each < 5; ++each) child(each % 2 == 0 ? ChildSex::Son : ChildSex::Daughter, 30 - each * 5);
    // Starts at 2 so that achievement 1 stays unreached and its absence from the book can be
    // checked.
    for (int id = 2; id <= AchievementId::LastOfCouponGroup; ++id) gameData().cjListID[id] = 1;
    // Taken out again so that the entry found after opening the book must come from that opening.
    gameData().cjListID.erase(AchievementId::FirstOfCouponGroup);
    const CJParameter fresh = achieve();

    press("onCJ");
    EXPECT_EQ(countOf(gameData().cjListID, fresh.id), 1);
    EXPECT_FALSE(sees(CJParameter(1).getName1()));
    inspect("book-1");
    pressText(fresh.getName1());
    EXPECT_EQ(textOf("txt2"), fresh.getTJString());
    dismiss();
    const std::string last = CJParameter(AchievementId::LastOfCouponGroup).getName1();
    EXPECT_FALSE(sees(last));
    EXPECT_TRUE(find("moreMedalsMc")) << "the medals go on below the area";
    drag({240, 300}, {240, 130});
    settle();
    EXPECT_TRUE(sees(last));

    press("btn/onNext");
    EXPECT_TRUE(sees("儿子(30岁),职业 未知,未婚"));
    EXPECT_TRUE(find("moreChildrenMc")) << "five children go on below the area";
    EXPECT_FALSE(find("moreHomesMc") || find("moreCarsMc")) << "two rows of homes and one of cars show whole";
    std::vector<int> faces;
    for (const auto& face : findAll("faceMc"))
        faces.push_back(std::dynamic_pointer_cast<runtime::Clip>(face)->currentFrame());
    const int grown = std::dynamic_pointer_cast<runtime::Clip>(find("faceMc"))->totalFrames();
    // Four of the five faces are within the area. Ages 30, 25 and 20 stop at the last frame, 15
    // has its own frame, and the child of 10 is further down.
    EXPECT_THAT(faces, testing::UnorderedElementsAre(grown, grown, grown, 15)) << "each child is drawn at its age";
    inspect("book-2");
    // The spot is on the first car's picture, hence the comparison with the front of the car list.
    tapAt({70, 325});
    settle();
    EXPECT_EQ(textOf("txt2"), "拥有:" + CJManage::instance().getCarListArray().front()->getName1());
    dismiss();

    press("btn/onNext");
    inspect("book-3");
    press("onBackHome");
    press("btn/onOK");
    EXPECT_TRUE(GameData::allUserLocalData().isNoUser());
}

TEST_F(Achievements, ACouponIsClaimedOncePerInstallAndSpentInTheShop) {
    openCoupons();
    EXPECT_TRUE(find("emptyMc"));
    inspect("coupons-empty");
    press("onB1");
    // The goal is met while the shop is showing; reopening the list from there brings up the
    // coupon.
    const std::string name = achieve().getName1();
    press("vipMc");
    pressText("VIP券 ×1");
    EXPECT_EQ(userData().cash, 1);
    EXPECT_TRUE(topWindowSays("已领取"));
    // The same row now opens the achievement's details, and the balance stays at 1.
    pressText("VIP券 ×1");
    EXPECT_EQ(textOf("txt1"), name);
    EXPECT_EQ(userData().cash, 1);
    dismiss();
    press("onB1");

    EXPECT_EQ(textOf("vipMc/txt"), "1");
    const GiftParameter perk(GiftId::FirstShopItem);
    pressRow(perk.getName1());
    press("btn/onOK");
    EXPECT_TRUE(perk.isInTrial());
    EXPECT_EQ(textOf("vipMc/txt"), "0");
    dismissUntil();

    // A new life starts with fresh gameData, so a coupon still marked as claimed must come from
    // the record of the install.
    press("onSet");
    press("onNewGame");
    press("btn/onOK");
    press("onPlay");
    pressText("就叫这个名字");
    dismissUntil();
    openCoupons();
    EXPECT_TRUE(topWindowSays(name) && topWindowSays("已领取"));
    pressText("VIP券 ×1");
    EXPECT_EQ(userData().cash, 0);
}

TEST_F(Achievements, CouponsOfAnEarlierLifeWaitInAListThatScrolls) {
    for (int id = AchievementId::FirstOfCouponGroup; id <= AchievementId::LastOfCouponGroup; ++id) {
        // Every third id is already claimed and the rest are on offer. They are written straight
        // into userData, so this life has achieved none of them.
        userData().cjListID[id] = id % 3 == 0 ? UserData::kCouponTaken : UserData::kCouponOffered;
    }
    openCoupons();
    inspect("coupons");
    drag({240, 600}, {240, 200});
    settle();
    // The drag begins on the list itself and must not count as a tap that claims a coupon.
    EXPECT_EQ(userData().cash, 0);
    press("offerMc");
    EXPECT_EQ(userData().cash, 1);
}

TEST_F(Achievements, TheDailyCouponComesAgainAfterMidnightInChina) {
    constexpr double kMidnight = 1717257600000;  // 2024-06-01 16:00 UTC
    constexpr double kMinute = 60000;
    // China is eight hours ahead of UTC, so the clock starts at 23:57 there.
    runtime::Scheduler::instance().setWallClock(kMidnight - 3 * kMinute);
    openCoupons();
    press("onB2");
    // Declining the advert pays nothing and does not use up the day's coupon.
    press("btn/onNO");
    EXPECT_EQ(userData().cash, 0);
    watchDailyAdvert();
    EXPECT_EQ(userData().cash, 1);

    // This reaches about 23:59. The time spent on the advert and its windows has to stay below the
    // remaining minute.
    advance(2 * kMinute);
    tap("onB2");
    EXPECT_TRUE(sees("时间还未到！今天已领取！"));
    // Now past midnight: the second coupon comes only minutes after the first, so the calendar day
    // decides and not a wait of 24 hours.
    advance(kMinute);
    watchDailyAdvert();
    EXPECT_EQ(valueOf(Attr::Coupons), 2);
}

}  // namespace
