/*
 * Works the settings window of a new life: sliders, themes, help, the summary and the exit button.
 * SetUp opens the window, and the tests read the effects from the music player, the recorded
 * sounds and the system services' record.
 */
#include "framework/sound/MusicPlay.h"
#include "runtime/display/Clip.h"
#include "runtime/system/SystemServices.h"
#include "tests/support/PlayTest.h"

namespace {

using namespace life;
using namespace support;
using testing::HasSubstr;

class Settings : public PlayTest {
protected:
    void SetUp() override {
        beginLife();
        press("onSet");
    }

    static std::pair<double, double> volumes() {
        const auto& player = framework::MusicPlay::instance();
        return {player.backGroundMusicVolumeNum, player.effectMusicVolumeNum};
    }
};

// By the numbers, the slider in sodMc moves the first volume, the background music, and the one in
// musicMc the second, the effects. Both go silent in the background and return with the player's
// own values, also after a relaunch.
TEST_F(Settings, VolumesFollowTheSlidersAndComeBackFromTheBackground) {
    EXPECT_EQ(volumes(), std::pair(0.2, 1.0));
    drag("sodMc/sliderBar", {300, 0});
    drag("musicMc/sliderBar", {-140, 0});
    EXPECT_EQ(volumes(), std::pair(1.0, 0.5));

    setActive(false);
    EXPECT_EQ(volumes(), std::pair(0.0, 0.0));
    setActive(true);
    EXPECT_EQ(volumes(), std::pair(1.0, 0.5));
    relaunch();
    EXPECT_EQ(volumes(), std::pair(1.0, 0.5));
}

TEST_F(Settings, AThemeChangesTheSkyAndTheTune) {
    press("onSkin2");
    EXPECT_EQ(find("selectLineMc")->x(), 193);
    EXPECT_EQ(sounds.back(), "bg2.wav");
    EXPECT_EQ(std::dynamic_pointer_cast<runtime::Clip>(find("bgMc"))->currentFrame(), 2);
}

TEST_F(Settings, TheEleventhTapOnTheThirdThemeCopiesTheSaves) {
    // A reference to the live record, so the same name shows the clipboard before and after the
    // eleventh tap.
    const auto& clipboard = runtime::SystemServices::instance().record.clipboard;
    for (int taps = 0; taps < 10; ++taps) tap("onSkin3");
    EXPECT_EQ(clipboard, "");
    tap("onSkin3");
    EXPECT_THAT(clipboard, HasSubstr(gameData().name));
    EXPECT_TRUE(sees("(:"));
}

TEST_F(Settings, HelpAndTheSummaryOpenOverItAndTheExitButtonQuits) {
    EXPECT_TRUE(sees("版本号:xiaomiCOM_1.113-3"));
    EXPECT_EQ(find("onChat"), nullptr);
    press("onInfo1");
    EXPECT_TRUE(topWindowSays("游戏说明"));
    dismiss();
    press("onRoleInfo");
    EXPECT_TRUE(topWindowSays("你的人生还没有展开"));
    dismiss();

    tap("onExitGame");
    waitUntil([this] { return quitRequested(); });
}

}  // namespace
