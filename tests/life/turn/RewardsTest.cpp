/*
 * Checks what the player receives outside the monthly round: video rewards, trial perks,
 * purchases, achievement and daily coupons, and what the start of the game asks for or shares.
 * Requests go out as commands on the bridge's hub, where a test can count them, and results come
 * back as events that the test sends itself. Time moves only when a test moves it, which matters
 * because a finished video blocks the next for forty seconds. Several tests change the slot in
 * between, to separate what belongs to one life from what the user keeps.
 */
#include <set>

#include "bridge/links/ShareWeixinEvent.h"
#include "bridge/platform/MobileInterface.h"
#include "bridge/platform/PlatformAttribute.h"
#include "bridge/purchases/PayItemData.h"
#include "bridge/purchases/PaymentEvent.h"
#include "framework/settings/BuildSettings.h"
#include "framework/store/LocalStoreManage.h"
#include "life/config/InfoConfig.h"
#include "life/config/SystemConifg.h"
#include "life/managers/AdAwardManage.h"
#include "life/managers/CJManage.h"
#include "life/managers/StoreManage.h"
#include "life/managers/UserManage.h"
#include "life/records/CJParameter.h"
#include "life/records/EventParameter.h"
#include "life/records/GiftParameter.h"
#include "runtime/core/Scheduler.h"
#include "runtime/store/LocalStore.h"
#include "tests/life/turn/TurnTest.h"

namespace life {
namespace {

using bridge::AdEvents;
using bridge::PaymentEvent;

/// Counts one command on the bridge's hub.
struct Commands {
    // The listener counts through this object's address, so the object must stay where it was
    // built. The counter is declared before the connection and is therefore zero before the first
    // command can arrive.
    explicit Commands(const char* name)
        : connection(bridge::MobileInterface::myDataProxy().addEventListener(name, [this](const auto&) { ++count; })) {}

    int count = 0;
    runtime::Connection connection;
};

class Adverts : public support::LifeTest {
protected:
    void request() {
        AdAwardManage::instance().addGiftADPlay([this] { ++rewards; });
    }

    int rewards = 0;
    Commands videos{AdEvents::SHOW_VIDEO_AD};
};

TEST_F(Adverts, OneVideoPaysOnceAndTheNextWaitsFortySeconds) {
    request();
    // Closing the video early earns nothing but a notice, and the request stays open, so the
    // finish that follows still pays. The second finish finds no request left.
    framework::EventCore::sendEvent(AdEvents::AD_VIDEO_CLOSE);
    EXPECT_EQ(rewards, 0);
    finishVideo();
    finishVideo();
    EXPECT_EQ(rewards, 1);

    passSeconds(39);
    request();
    // 40 - 39 leaves one second to wait. The refused request sends no command, which is why the
    // final count is 2 and not 3.
    EXPECT_EQ(notices, (Texts{"请不要关闭广告", "再过1秒可观看广告"}));
    passSeconds(1);
    request();
    EXPECT_EQ(videos.count, 2);
}

TEST_F(Adverts, ThePerkAndADebugBuildPayAtOnceAndNotAgain) {
    SystemConifg::addDebug();
    request();
    finishVideo();
    EXPECT_EQ(rewards, 1);

    set(Attr::PerkNoAdverts, 1);
    request();
    finishVideo();
    // Two requests pay twice although only one video command went out. The second request also
    // comes without the forty-second wait.
    EXPECT_EQ(std::pair(rewards, videos.count), std::pair(2, 1));
}

TEST_F(Adverts, ARewardIsDroppedWithTheLifeThatAskedForIt) {
    request();
    // The request is still open when the life is left, first by going home and then by changing to
    // another slot. Both videos were shown, yet neither pays.
    game.onBackHome();
    finishVideo();

    game.play(1);
    passSeconds(40);
    request();
    game.play(2);
    finishVideo();
    EXPECT_EQ(std::pair(rewards, videos.count), std::pair(0, 2));
}

TEST_F(Adverts, ADeclinedOfferNeitherTakesNorCancelsAnotherVideosReward) {
    request();
    AdAwardManage::instance().addGiftAD([this] { rewards += 100; }, YesNoData::plain("", ""));
    dialog()->onNO();
    roleManage().addAdAward(EventParameter::getData(1));
    // Two offers are declined while the first video is still running. Its finish must pay 1, not
    // the 100 of the declined offer, and must not be lost either.
    dialog()->onNO();
    finishVideo();
    EXPECT_EQ(rewards, 1);
}

class Shop : public support::LifeTest {
protected:
    Shop() {
        // These trials cost two coupons apiece. The last number decides whether a trial counts
        // towards the limit on running ones, and only row 44 is exempt.
        for (const auto& [row, perk, limited] : {std::tuple{41, 76, 1}, {42, 78, 1}, {43, 79, 1}, {44, 80, 0}}) {
            workbook.set(Sheet::Gifts, row,
                         {{GiftCol::Kind, GiftKind::Trial},
                          {GiftCol::Costs, "75-2"},
                          {GiftCol::Awards, std::to_string(perk) + "-1"},
                          {GiftCol::TrialAttribute, perk},
                          {GiftCol::Product, limited}});
        }
        for (const auto& [row, product, awards] : {std::tuple{45, 2, "10-100"}, {46, 3, "10-5000"}, {47, 4, "10-1"}}) {
            workbook.set(Sheet::Gifts, row,
                         {{GiftCol::Kind, GiftKind::Pack}, {GiftCol::Awards, awards}, {GiftCol::Product, product}});
        }
    }

    void buy(int row) {
        StoreManage::instance().offer(GiftParameter::getData(row));
        dialog()->onOK();
    }
    static void report(const char* result) { bridge::MobileInterface::myDataProxy().sendEvent(result); }
};

TEST_F(Shop, PerksCostCouponsAndOnlyTwoOfTheLimitedOnesRunAtOnce) {
    player().addCash(7);
    buy(41);
    buy(41);
    EXPECT_EQ(toasts.back(), "正在体验中");
    buy(42);
    buy(43);
    EXPECT_EQ(toasts.back(), "最多同时体验2个,当前2个");
    // Row 44 goes through although two limited trials are running. Three trials at 2 coupons leave
    // 7 - 6 = 1, as the refused purchases cost nothing.
    buy(44);
    EXPECT_EQ((std::vector{value(76), value(78), value(79), value(80)}), (std::vector<double>{1, 1, 0, 1}));

    game.play(2);
    EXPECT_EQ(value(Attr::Coupons), 1);
    // Coupons are shared between slots but perks are not: the new life has no perk 76, and the
    // single coupon left cannot buy it.
    buy(41);
    EXPECT_EQ(value(76), 0);
}

TEST_F(Shop, PurchaseResultsAreMatchedInOrderCreditedOnceAndSaved) {
    const Commands purchases(AdEvents::BUY_ITEM);
    buy(47);
    EXPECT_EQ(purchases.count, 0) << "the row names no product";
    buy(46);
    buy(45);
    buy(46);
    EXPECT_EQ(bridge::PayItemData::instance().goodsName, "app.toq.mw.game.zunfa3");

    const runtime::LocalStore& store = *framework::LocalStoreManage::instance().myShared;
    const std::size_t sizeBefore = store.persistedSize();
    // Results carry no product, so they are matched to the open purchases in order. The cancel
    // removes the first order of row 46, the success pays row 45 its 100, and the finish event
    // adds nothing.
    report(PaymentEvent::PURCHASE_TRANSACTION_CANCEL);
    report(PaymentEvent::PURCHASE_TRANSACTION_SUCCESS);
    report(PaymentEvent::FINISH_TRANSACTION_SUCCESS);
    EXPECT_EQ(topText(), "购买成功: 存款+100");
    EXPECT_NE(store.persistedSize(), sizeBefore);

    // The first success pays the remaining order, 100 + 5000 = 5100. The second has no order left
    // to match and credits nothing.
    report(PaymentEvent::PURCHASE_TRANSACTION_SUCCESS);
    report(PaymentEvent::PURCHASE_TRANSACTION_SUCCESS);
    EXPECT_EQ(value(Attr::Money), 5100);
}

using Achievements = support::LifeTest;

TEST_F(Achievements, ALastingOneOutlivesItsConditionAndItsLifeButPaysOnce) {
    for (const int id : {23, 24}) {
        workbook.set(Sheet::Achievements, id,
                     {{AchievementCol::Kind, AchievementKind::Conditions},
                      {AchievementCol::Lasting, id == 23 ? 1 : 0},
                      {AchievementCol::Goal, "10-100"}});
    }
    CJManage& book = CJManage::instance();
    const auto showCoupons = [&book] {
        IdList ids;
        for (const auto& row : book.getCouponList()) {
            if (book.markForCoupon(*row)) ids.push_back(row->id);
        }
        return ids;
    };
    EXPECT_FALSE(book.takeCoupon(23));
    set(Attr::Money, 100);
    for (const auto& tile : book.getTypeArray1()) book.markInBook(*tile);
    EXPECT_EQ(showCoupons(), (IdList{23, 24}));
    set(Attr::Money, 0);
    // With the money gone, only row 23, the lasting one, stays in the book; row 24 needs its
    // condition to hold now.
    EXPECT_EQ(book.getTypeArray1().size(), 1u);

    game.play(2);
    // The book starts empty for a new life, yet the coupon of row 23 can still be taken there
    // because it belongs to the user.
    EXPECT_TRUE(book.getTypeArray1().empty());
    EXPECT_EQ(showCoupons(), IdList{23});
    EXPECT_TRUE(book.takeCoupon(23));
    // Going through the coupon list marks its rows again, and this must not make a coupon that was
    // already taken payable once more.
    showCoupons();
    EXPECT_FALSE(book.takeCoupon(23));
    EXPECT_EQ(userData().cash, 1);
}

TEST_F(Achievements, TheDailyCouponTurnsOverAtMidnightInChina) {
    // Midnight in China is 16:00 UTC, so this is sixteen hours into day 20000 of the Unix epoch,
    // in seconds. The wall clock takes milliseconds, hence the factor of 1000 below.
    constexpr double kMidnight = (20000 * 24 + 16) * 3600.0;
    const auto askAt = [this](double seconds) {
        runtime::Scheduler::instance().setWallClock(seconds * 1000);
        clearScreen();
        CJManage::instance().offerDailyCoupon();
        if (!openWindows().empty()) dialog()->onOK();
        finishVideo();
        // Passing the advert wait here keeps it from being the reason for a refusal in the next
        // call.
        passSeconds(40);
        return userData().cash;
    };
    EXPECT_EQ(askAt(kMidnight - 120), 1);
    EXPECT_EQ(askAt(kMidnight - 60), 1);
    EXPECT_EQ(toasts, Texts{"时间还未到！今天已领取！"});
    // Only three minutes after the first coupon a second one is granted, so the calendar day
    // counts and not a span of 24 hours.
    EXPECT_EQ(askAt(kMidnight + 60), 2);
}

using FirstSteps = support::LifeTest;

TEST_F(FirstSteps, ConsentIsAskedUntilGivenAndTheLoginWhereTheStoreRequiresIt) {
    const Commands consents(AdEvents::USER_PRIVACY);
    // The counters add up over the calls, so a step shows as a difference. Once consent is given
    // the command goes out on every start, while the dialog does not return.
    const auto showHome = [&] {
        UserManage::instance().init();
        return std::tuple(game.consentDialogs, consents.count, game.loginWindows);
    };
    EXPECT_EQ(showHome(), std::tuple(1, 0, 0));
    userData().userPrivacy = true;
    EXPECT_EQ(showHome(), std::tuple(1, 1, 0));
    bridge::PlatformAttribute::instance().isRealName = true;
    EXPECT_EQ(showHome(), std::tuple(1, 2, 1));
    userData().isTaptapLogin = 1;
    EXPECT_EQ(showHome(), std::tuple(1, 3, 1));
}

TEST_F(FirstSteps, NamesComeFromThirtyOneSurnamesAndAHundredAndOneGivenNames) {
    // Lengths are in bytes: two such characters take six in UTF-8, and sizeof also counts the
    // terminator. Given names are cut from the end because surnames vary in length.
    constexpr std::size_t kTwoCharacters = sizeof("栀宁") - 1;
    std::set<std::string> surnames, givenNames;
    // With 3000 draws for 101 given names, about 30 apiece if drawn evenly, missing one is very
    // unlikely.
    for (int draw = 0; draw < 3000; ++draw) {
        const std::string name = InfoConfig::getName();
        surnames.insert(name.substr(0, name.size() - kTwoCharacters));
        givenNames.insert(name.substr(name.size() - kTwoCharacters));
    }
    EXPECT_EQ(surnames.size(), 31u);
    EXPECT_EQ(givenNames.size(), 101u);
    EXPECT_EQ(std::count_if(surnames.begin(), surnames.end(), [](const auto& s) { return s.size() == kTwoCharacters; }),
              14);
}

TEST_F(FirstSteps, TheShareTextNamesTheGameItsAppStorePageAndThePageOfAnAndroidStore) {
    using bridge::MobileInterface;
    framework::BuildSettings::set("product.page.app_store", "ios-page");
    framework::BuildSettings::set("product.page.tap_tap", "tap-page");
    framework::BuildSettings::set("product.page.google_pay", "play-page");
    const auto shareIn = [](const char* store) {
        // The store has to be set before InfoConfig is constructed, because its constructor
        // composes the share text.
        MobileInterface::instance().store = store;
        const InfoConfig config;
        return bridge::ShareWeixinEvent::instance().shareString;
    };
    const std::string praise = "栀屿物语这游戏挺好的玩的，大家来试试！\n苹果下载地址：ios-page\n安卓下载地址：";
    EXPECT_EQ(shareIn(MobileInterface::GOOGLE_PAY), praise + "play-page");
    EXPECT_EQ(shareIn(MobileInterface::APP_STORE), praise + "tap-page");
    // No page was set for this store, so the text ends after the Android label.
    EXPECT_EQ(shareIn(MobileInterface::XIAOMI_COM), praise);
}

}  // namespace
}  // namespace life
