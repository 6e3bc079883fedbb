/*
 * Drives the bridge's commands and checks what comes out at its edges: the native calls, the
 * events on the hub (MobileInterface's proxy) and on the bus (EventCore's proxy), the opened links
 * and the store flags. The fixture writes native calls to `calls` and overheard events to `heard`
 * in order of arrival, so the tests compare whole lists, and an extra, missing or swapped entry
 * fails. Nothing answers the native calls here; a test that needs a status reports it through
 * NativeEndpoint itself.
 */
#include <gmock/gmock.h>

#include "bridge/commands/AdDispatchEvent.h"
#include "bridge/commands/DataStatisticsM.h"
#include "bridge/links/IOSManage.h"
#include "bridge/links/OpenURL.h"
#include "bridge/links/ShareWeixinEvent.h"
#include "bridge/native/TOQCallJava.h"
#include "bridge/platform/MobileInterface.h"
#include "bridge/platform/PlatformAttribute.h"
#include "bridge/portal/APIMobile.h"
#include "bridge/portal/OpenPlatformInterface.h"
#include "bridge/purchases/PayItemData.h"
#include "framework/events/EventCore.h"
#include "framework/world/APITimelineCore.h"
#include "runtime/core/Scheduler.h"
#include "runtime/system/SystemServices.h"
#include "tests/support/RunTest.h"

namespace bridge {
namespace {

using Ad = AdDispatchEvent;
using framework::BuildSettings;
using Texts = std::vector<std::string>;

/// A started bridge with no native side behind it.
class CommandsTest : public support::RunTest {
protected:
    // The recorder is connected only after init(), so native calls made during the start stay out
    // of `calls`, and a test begins with an empty list.
    CommandsTest() {
        BuildSettings::set("native.key", "KEY");
        // Each setting has its own name as its value, so "init id1 key1 key2 key3 true" shows
        // which setting ended up in which argument.
        for (const char* id : {"id1", "key1", "key2", "key3"}) BuildSettings::set(std::string("native.") + id, id);
        TOQCallJava::instance().init();
        NativeEndpoint::instance()
            .called.connect([this](const NativeCall& call) { calls.push_back(call.describe()); })
            .detach();
    }

    // Both listeners write to one list, so the order between hub and bus is checked as well. The
    // bus is subscribed first here, yet the tests expect the hub's line first: that order comes
    // from the relaying, not from the subscribing.
    void overhear(std::string_view name) {
        framework::EventCore::myDataProxy()
            .addEventListener(name, [this](const auto& event) { heard.push_back("bus " + event.type); })
            .detach();
        MobileInterface::myDataProxy()
            .addEventListener(name, [this](const auto& event) { heard.push_back("hub " + event.type); })
            .detach();
    }

    // One text for each native call, its name and then its arguments, as in "data_manage 2 1".
    Texts calls;
    // The event's type behind "hub" or "bus", which tells where it was heard.
    Texts heard;
};

TEST_F(CommandsTest, EachCommandMakesExactlyItsNativeCalls) {
    // Code 5 stands in two rows, for showChaPing with 1 and for onBuyItem with the goods name;
    // only the second argument tells them apart.
    PayItemData::instance().goodsName = "pack2";
    ShareWeixinEvent::instance().shareString = "来栀屿";
    auto& sdk = TOQCallJava::instance().mySDK;
    // An empty list is a claim too: that command must make no native call. The rows run in order
    // on one bridge, so state left by one is there for the next. showChaPing can also take a name,
    // so its address does not fit a void() and it needs a lambda.
    const std::pair<std::function<void()>, Texts> cases[] = {
        {[] { Ad::showBanner(); }, {"data_manage 2 1"}},
        {[] { Ad::showVideo(); }, {"data_manage 3 1"}},
        {[] { Ad::showChaPing(); }, {"data_manage 5 1"}},
        {Ad::onBuyItem, {"data_manage 5 pack2"}},
        {Ad::removeAd, {"data_manage 6 1"}},
        {Ad::onUserPrivacy, {"data_manage 7 1"}},
        {Ad::addTaptapLogin, {"data_manage 8 KEY"}},
        {[] { Ad::callANE_DataManage(Ad::DATA_MANAGE_CMD); }, {"data_manage 9 KEY"}},
        {Ad::addShare, {"test 1.onAdEvents:call_mobile_event:data_manage /9", "data_manage 9 来栀屿"}},
        {[] { Ad::sendScore(120, 3); }, {"test 1.onAdEvents:send_score:undefined /3"}},
        {[] { Ad::dispatchEvent(AdEvents::TOAST_MAKETEXT); }, {"toast_maketext test"}},
        {Ad::onInit, {"init id1 key1 key2 key3 true"}},
        {[] { MobileInterface::callANE_DataManage(4); }, {"data_manage 4 null"}},
        {[&] { sdk.getQueryPoints(); }, {"data_manage 0 0"}},
        {[&] { sdk.spendPoints(7); }, {"data_manage 1 7"}},
        {[&] { sdk.awardPoints(7); }, {"data_manage 2 7"}},
        {[&] { sdk.dispose(); }, {"data_manage 88 0"}},
        {[&] { sdk.onBuyItem(1, "a", "b", "c", "d"); }, {"buy_item 1 a b c d"}},
        {[&] { sdk.showBanner(); }, {"show_banner 0"}},
        {[&] { sdk.showChaping(2); }, {"show_chaping 2"}},
        {[&] { sdk.showScoreWall(); }, {"show_score_wall 0"}},
        {[&] { sdk.removeBanner(); }, {"remove_banner 0"}},
        {[] { MobileInterface::openPayment("pack"); }, {}},
        {[] { MobileInterface::myDataProxy().sendEvent(AdEvents::CALL_MOBILE_EVENT); }, {}},
        {[] { Ad::showScoreWall(); }, {}},
        {[] { DataStatisticsM::instance().onClick(); }, {}},
        {Ad::showTop, {}},
        {Ad::onRestore, {}},
        {Ad::getScore, {}},
        {Ad::onLogin, {}},
        {Ad::onChangeID, {}},
        {Ad::onNewRole, {}},
        {Ad::onExit, {}},
    };
    for (const auto& [command, expected] : cases) {
        command();
        // The exchange empties `calls` for the next row, so a wrong row does not make those after
        // it fail.
        EXPECT_EQ(std::exchange(calls, {}), expected);
    }
}

// The refused command must leave no trace: no event on either side, and "second" does not replace
// "first" as the remembered SDK name.
TEST_F(CommandsTest, AShutGateStopsTheCommandEverywhere) {
    overhear(AdEvents::SHOW_CHAPING);
    Ad::showChaPing("first");
    MobileInterface::instance().isShowAd = false;
    Ad::showChaPing("second");
    EXPECT_EQ(heard, (Texts{"hub show_chaping", "bus show_chaping"}));
    EXPECT_TRUE(MobileInterface::isSameSDKName("first"));
    EXPECT_FALSE(MobileInterface::isSameSDKName("second"));
}

TEST_F(CommandsTest, TimedAdvertsGoOnAsking) {
    Ad::addTimeShowChaPing(400);
    Ad::addLoopShowVideo(600);
    runtime::Scheduler::instance().advance(1000);
    // Within 1000 the first timer fires at 400 and 800 and the second at 600, which gives 5, 3, 5.
    // The next turn of both would be at 1200.
    EXPECT_EQ(calls, (Texts{"data_manage 5 1", "data_manage 3 1", "data_manage 5 1"}));
}

// Arguments become part of the label: changeJob(1, 2) gives "m_1_2" and onBuild("b", 3) gives
// "b_3".
TEST_F(CommandsTest, StatisticsAreLabelledAndStayOnTheHub) {
    const auto listening = MobileInterface::myDataProxy().addEventListener(AdEvents::STATI_EVENT, [&](auto& event) {
        // The cast to a reference throws if the hub sends something other than AdEvents under this
        // name.
        const auto& statistic = *dynamic_cast<const AdEvents&>(event).data.template as<Statistic>();
        heard.push_back(runtime::toText(statistic.id) + ' ' + statistic.type);
    });
    // Being called at all is the failure, so a statistic relayed to the bus is caught even though
    // `heard` would not show it.
    const auto onBus =
        framework::EventCore::myDataProxy().addEventListener(AdEvents::STATI_EVENT, [](auto&) { ADD_FAILURE(); });
    const auto& statistics = DataStatisticsM::instance();
    statistics.onMix();
    statistics.onStrengthen();
    statistics.changeJob(1, 2);
    statistics.onBuild("b", 3);
    statistics.onTask("t");
    EXPECT_EQ(heard, (Texts{"4 mix_ok", "4 strengthen_ok", "8 m_1_2", "12 b_3", "15 t"}));
}

TEST_F(CommandsTest, AStatusArrivesBetweenFramesOnTheHubAndThenTheBus) {
    overhear(AdEvents::AD_VIDEO_COMPLETED);
    // A marker: the relayed status carries "level", and the hub's own data must still be 5
    // afterwards.
    MobileInterface::myDataProxy().data = 5;
    Ad::onInit();  // A second start must not relay twice.
    NativeEndpoint::instance().report(AdEvents::AD_VIDEO_COMPLETED, "level");
    // report() only queues the status. Listeners hear it in the next step, not in the middle of
    // the code that reported it.
    EXPECT_EQ(heard, Texts{});

    runtime::Scheduler::instance().step();
    EXPECT_EQ(heard, (Texts{"hub ad_video_completed", "bus ad_video_completed"}));
    EXPECT_EQ(MobileInterface::myDataProxy().data.number(), 5);
}

TEST_F(CommandsTest, ThePortalAdapterTurnsRequestsIntoCommands) {
    std::vector<int> scores;
    const auto scoring = MobileInterface::myDataProxy().addEventListener(AdEvents::SEND_SCORE, [&](const auto& event) {
        scores.push_back(dynamic_cast<const AdEvents&>(event).data.template as<AdPlatformData>()->score);
    });
    // No adapter is registered yet, so this score goes nowhere; the 1 is missing from the expected
    // list.
    OpenPlatformInterface::sendScore(1);
    framework::APITimelineCore().addOpenPlatformInterfaceAPI<OpenPlatformInterface, APIMobile>();
    OpenPlatformInterface::sendScore(350);
    // Zero is a score like any other and must be passed on.
    OpenPlatformInterface::sendScore(0);
    EXPECT_EQ(scores, (std::vector{350, 0}));

    overhear(AdEvents::SHOW_SCORE_WALL);
    overhear(AdEvents::SHOW_CHAPING);
    OpenPlatformInterface::showGameList();
    // The same request now becomes another command: SHOW_CHAPING in place of SHOW_SCORE_WALL.
    OpenPlatformInterface::instance().platformAuthor = OpenPlatformInterface::Z_Z;
    OpenPlatformInterface::showGameList();
    EXPECT_EQ(heard, (Texts{"hub show_score_wall", "bus show_score_wall", "hub show_chaping", "bus show_chaping"}));
}

TEST_F(CommandsTest, LinksOpenOnlyOnceTheBuildHasAddresses) {
    const std::string key = "0123456789abcdefghijABCDEFGHIJ01";
    // A reference to the live record, so it also shows the links opened further down.
    const auto& opened = runtime::SystemServices::instance().record.openedLinks;
    OpenPlatformInterface::onPinJia();
    OpenURL::onJoinQQGroup("");
    OpenURL::openMoreGames();
    EXPECT_EQ(opened, Texts{}) << "no store address, no group key, no link";

    BuildSettings::set("link.ios_store", "https://store.example");
    IOSManage::instance().game_id = "42";
    OpenPlatformInterface::onPinJia();
    OpenURL::onJoinQQGroup(key);
    // An assertion that stops the test, since front() and back() need a vector that is not empty.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened.front(), "https://store.example/cn/app/id42");
    EXPECT_THAT(opened.back(), testing::StartsWith("mqqopensdkapi://"));
    EXPECT_THAT(opened.back(), testing::HasSubstr("?url="));
    // The inner address is percent-encoded to survive as one parameter: %3F is "?", %3D is "=" and
    // %26 is "&", so the end reads "?from=app&p=android&k=" and the key.
    EXPECT_THAT(opened.back(), testing::EndsWith("%3Ffrom%3Dapp%26p%3Dandroid%26k%3D" + key));
}

TEST(StoreSwitches, TheSettingPicksTheStoreAndItsFlags) {
    // A null setting leaves "store" unset, which tests the default.
    struct Case {
        const char *setting, *store, *platform;
        int skin;
        bool cashPayment, realName;
    };
    // A setting can say more than the store's name: "tap_tap_real_name" is still the store
    // tap_tap, with realName on, and "app_store_qq" is app_store with the platform "and" and cash
    // payment.
    const Case cases[] = {
        {nullptr, "xiaomiCOM", "and", 1, false, false},          {"tap_tap", "tap_tap", "and", 3, false, false},
        {"tap_tap_real_name", "tap_tap", "and", 3, false, true}, {"app_store", "app_store", "ios", 1, false, false},
        {"app_store_qq", "app_store", "and", 1, true, false},
    };
    for (const auto& expected : cases) {
        // Opened anew for each case, so that a case does not build on the settings and switches of
        // the one before.
        const runtime::RunScope scope;
        if (expected.setting) BuildSettings::set("store", expected.setting);
        PlatformAttribute::applyBuildSettings();
        const auto& platform = PlatformAttribute::instance();
        EXPECT_EQ(framework::Switches::instance().store, expected.store);
        EXPECT_EQ(framework::Switches::instance().platform, expected.platform);
        EXPECT_EQ(std::tuple(platform.skin, platform.isCashPayment, platform.isRealName),
                  std::tuple(expected.skin, expected.cashPayment, expected.realName));
    }
}

}  // namespace
}  // namespace bridge
