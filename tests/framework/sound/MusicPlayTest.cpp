/*
 * Drives the music player and its menu, then compares the channels that are still sounding, with
 * their volumes, to an expected line of text. Both objects are singletons, so the menu's buttons
 * and the tests' direct calls act on the same sounds. Fades and late error reports depend on the
 * scheduler, whose clock the tests move by hand.
 */
#include "framework/sound/MusicPlay.h"

#include "framework/sound/MusicMenu.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/Clip.h"
#include "tests/support/RunTest.h"

namespace framework {
namespace {

class MusicPlayTest : public support::RunTest {
protected:
    // The tests use sound names that have no file; the test of missing sounds turns this off again
    // to get its errors.
    MusicPlayTest() { player.withoutSounds = true; }

    /// The sounds that have not been stopped, as "name@volume".
    static std::string playing() {
        std::string text;
        for (const auto& channel : runtime::Audio::instance().played) {
            if (!channel->stopped()) text += channel->soundName() + "@" + runtime::toText(channel->volume()) + " ";
        }
        return text;
    }

    MusicPlay& player = MusicPlay::instance();
    MusicMenu& menu = MusicMenu::instance();
};

// Of the two effects just "b", the later one, follows setVolume. With no musicBtn it takes the
// first volume, 0.2, like the background. Once the button is set it takes the second, 0.7, while
// an effect added after the background went to 0 starts at 0 in spite of its own 0.5.
TEST_F(MusicPlayTest, OnlyTheLatestSoundsFollowTheVolumes) {
    player.changeBackGroundSound("home");
    player.addEffect("a");
    player.addEffect("b");
    player.setVolume(0.2, 0.7);
    EXPECT_EQ(playing(), "home@0.2 a@1 b@0.2 ");

    menu.musicBtn = std::make_shared<runtime::Clip>();
    player.setVolume(0, 0.7);
    player.addEffect("c", 0.5);
    EXPECT_EQ(playing(), "home@0 a@1 b@0.7 c@0 ");
}

// Stopping a loop that never began does no harm, and adding "rain" twice gives one channel. A new
// background loop stops both earlier loops and is itself a sound with a play count of 10000.
TEST_F(MusicPlayTest, ALoopPlaysOnceUnderItsNameUntilTheBackgroundChanges) {
    player.stopEffectLoop("rain");
    player.addEffectLoop("rain");
    player.addEffectLoop("rain");
    player.addBackGroundSoundLoop("wind");
    EXPECT_EQ(playing(), "rain@1 wind@1 ");
    player.changeBackGroundSoundLoop("home");
    EXPECT_EQ(playing(), "home@1 ");
    EXPECT_EQ(player.backGroundSound->plays(), 10000);
}

// The two calls in a row must leave a single fade: 0.5 after 500 ms, and 0 after 1050 ms, a little
// over the second. A timer left behind by either call would give the scheduler something to wait
// for.
TEST_F(MusicPlayTest, AFadeTakesASecondAndThenStopsItsTimer) {
    auto& clock = runtime::Scheduler::instance();
    player.changeBackGroundSound("home");
    player.gradientStop(true);
    player.gradientStop(false);
    clock.advance(500);
    EXPECT_NEAR(player.backGroundSound->volume(), 0.5, 1e-9);
    clock.advance(550);
    EXPECT_EQ(player.backGroundMusicVolumeNum, 0);
    EXPECT_FALSE(clock.idleMilliseconds());
}

// The last two calls mean the same file, once by name and once by path, so three calls give two
// errors.
TEST_F(MusicPlayTest, EachMissingSoundIsNamedAndAFileIsAskedForOnce) {
    player.withoutSounds = false;
    const auto& errors = expectErrors();
    player.addEffect("nothing.wav");
    player.addEffectFlowName("gone");
    player.addEffectFlow("./assets/sod/gone.mp3");
    runtime::Scheduler::instance().advance(50);
    ASSERT_EQ(errors.size(), 2U);
    EXPECT_NE(errors[0].find("nothing.wav"), std::string::npos);
    EXPECT_NE(errors[1].find("./assets/sod/gone.mp3"), std::string::npos);
}

// Both taps must flip their state exactly once. A handler connected twice would flip it back and
// leave the volumes unchanged.
TEST_F(MusicPlayTest, TheMenusButtonsToggleOncePerTap) {
    const auto background = std::make_shared<runtime::Clip>(2);
    const auto effects = std::make_shared<runtime::Clip>(2);
    player.changeBackGroundSound("home");
    player.addEffect("a");
    menu.init(background, effects);
    menu.setButtonStatus(false);
    EXPECT_EQ(playing(), "home@0 a@1 ");
    EXPECT_EQ(background->currentFrame(), MusicMenu::kOff);

    background->tapped.emit({});
    effects->tapped.emit({});
    EXPECT_EQ(playing(), "home@1 a@0 ");
    EXPECT_EQ(effects->currentFrame(), MusicMenu::kOff);
}

}  // namespace
}  // namespace framework
