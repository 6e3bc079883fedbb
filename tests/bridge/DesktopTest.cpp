/*
 * Runs bridge commands against the native side that the desktop installs, and follows them to what
 * a player would see and what the bridge gets back. A command may put up a panel or a toast or act
 * on the system, and its answer arrives as a status code in `statuses`. The driver moves the time,
 * taps buttons by name and reads the texts on the stage, so a test alternates between commands,
 * taps and time.
 */
#include "bridge/commands/AdDispatchEvent.h"
#include "bridge/desktop/DesktopNativeSide.h"
#include "bridge/links/ShareWeixinEvent.h"
#include "bridge/native/TOQCallJava.h"
#include "bridge/purchases/PayItemData.h"
#include "bridge/start/MenuExit.h"
#include "framework/sound/MusicMenu.h"
#include "framework/sound/MusicPlay.h"
#include "runtime/core/Environment.h"
#include "runtime/display/Clip.h"
#include "runtime/movie/SymbolDomain.h"
#include "runtime/system/SystemServices.h"
#include "tests/support/Driver.h"
#include "tests/support/RunTest.h"

namespace bridge {
namespace {

using Ad = AdDispatchEvent;
using Texts = std::vector<std::string>;

/// The bridge with the desktop's native side and the key handler.
class DesktopTest : public support::RunTest {
protected:
    // The order matters: the package folder and the document class must be known before
    // "./start.movie" is loaded, and the native side must be installed before init() so that it is
    // there for the first calls. Statuses are recorded only from then on.
    DesktopTest() {
        runtime::Environment::instance().packageFolder = ZHIYU_PACKAGE_FOLDER;
        auto& symbols = runtime::SymbolDomain::instance();
        // A bare clip takes the loader's name, so loading the movie provides its symbols without
        // starting the main module.
        symbols.defineDocument("DURAdavLoaderV1", [] { return std::make_shared<runtime::Clip>(); });
        symbols.loadPackaged("./start.movie");
        DesktopNativeSide::install();
        TOQCallJava::instance().init();
        TOQCallJava::instance()
            .mySDK.context->status.connect([this](const auto& status) { statuses.push_back(status.code); })
            .detach();
    }

    // Music first, effects second.
    static std::pair<double, double> volumes() {
        const auto& player = framework::MusicPlay::instance();
        return {player.backGroundMusicVolumeNum, player.effectMusicVolumeNum};
    }

    support::Driver driver;
    // No test calls it; it has to exist for the keys and the changes of activity to have their
    // effect.
    MenuExit menuExit;
    Texts statuses;
};

TEST_F(DesktopTest, AVideoCompletesAfterThreeSecondsUnlessItIsClosed) {
    Ad::showVideo();
    // With 100 ms of the three seconds left the countdown still reads 1, so it rounds up. The 200
    // ms below carry it past the end.
    driver.advance(2900);
    EXPECT_EQ(driver.textOf("countdown"), "1");
    EXPECT_EQ(driver.textFaults(), Texts{});
    EXPECT_EQ(statuses, Texts{});
    driver.advance(200);
    EXPECT_EQ(statuses, Texts{"ad_video_completed"});

    Ad::showVideo();
    driver.tap("onCloseAdvert");
    // Far longer than the video, to show that closing also stops the countdown: no late completion
    // follows the close.
    driver.advance(5000);
    EXPECT_EQ(statuses, (Texts{"ad_video_completed", "ad_video_close"}));
    EXPECT_EQ(driver.texts(), Texts{});
}

TEST_F(DesktopTest, PanelsAreAnsweredInTheOrderTheyWereStarted) {
    PayItemData::instance().goodsName = "app.example.first";
    Ad::onBuyItem();
    Ad::showVideo();
    Ad::onBuyItem();
    // The purchase is still open, so the video's panel has to wait. Each tap below answers the
    // front panel and brings up the next.
    EXPECT_FALSE(driver.find("countdown"));
    EXPECT_FALSE(driver.sees("app.example")) << "the store's product id means nothing to a player";
    driver.tap("onCancelPurchase");
    driver.tap("onCloseAdvert");
    driver.tap("onConfirmPurchase");
    EXPECT_EQ(statuses, (Texts{"purchase_transaction_cancel", "ad_video_close", "purchase_transaction_success"}));
}

// addShare and DATA_MANAGE_CMD both send code 9. With the share text it fills the clipboard, with
// the key it quits, so quitRequested() is checked after each of them.
TEST_F(DesktopTest, CodesWithTwoUsesAreToldApartByTheirKey) {
    auto& system = runtime::SystemServices::instance();
    ShareWeixinEvent::instance().shareString = "来栀屿";
    Ad::showChaPing();
    Ad::showBanner();
    Ad::addShare();
    Ad::addTaptapLogin();
    driver.step();
    EXPECT_EQ(driver.texts(), Texts{});
    EXPECT_EQ(system.clipboardText(), "来栀屿");
    EXPECT_EQ(statuses, Texts{"on_login_finish"});
    EXPECT_FALSE(system.quitRequested());

    Ad::callANE_DataManage(Ad::DATA_MANAGE_CMD);
    driver.step();
    EXPECT_TRUE(system.quitRequested());
}

TEST_F(DesktopTest, AToastShowsItsTextForAWhile) {
    TOQCallJava::instance().mySDK.toastMakeText("你好");
    EXPECT_EQ(driver.texts(), Texts{"你好"});
    driver.advance(2100);
    EXPECT_EQ(driver.texts(), Texts{});
}

TEST_F(DesktopTest, HomeKeyThenBackgroundThenReturnRestoresTheVolumes) {
    auto& menu = framework::MusicMenu::instance();
    menu.musicBtn = std::make_shared<runtime::Clip>();
    framework::MusicPlay::instance().setVolume(0.2, 0.8);

    driver.key(runtime::Key::Home);
    // The key has muted the game already. Going to the background next must not take these zeros
    // for the volumes to restore, or the return would stay silent.
    EXPECT_EQ(volumes(), std::pair(0.0, 0.0));
    driver.setActive(false);
    driver.setActive(true);
    EXPECT_EQ(volumes(), std::pair(0.2, 0.8));

    // With the music switched off, the return brings back the effects alone.
    menu.sod = framework::MusicMenu::kOff;
    driver.setActive(false);
    driver.setActive(true);
    EXPECT_EQ(volumes(), std::pair(0.0, 0.8));
}

TEST_F(DesktopTest, OnlyTheMenuKeyQuits) {
    // Back goes first, since a quit request from Menu would hide a wrong one from Back.
    driver.key(runtime::Key::Back);
    EXPECT_FALSE(runtime::SystemServices::instance().quitRequested());
    driver.key(runtime::Key::Menu);
    EXPECT_TRUE(runtime::SystemServices::instance().quitRequested());
}

}  // namespace
}  // namespace bridge
