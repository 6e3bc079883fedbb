/*
 * Checks what is kept of a life when the game is killed, quit or started over, and that the slots
 * of the role list stay separate. Tests leave a life by a certain road, come back through onPlay
 * and compare name, date and money with what they noted before.
 */
#include "runtime/display/Clip.h"
#include "tests/support/PlayTest.h"

namespace {

using namespace life;
using namespace support;

class Slots : public PlayTest {
protected:
    // Slots count from 1 and lie 150 apart, so slot 3 is tapped at a height of 450.
    void pickSlot(int slot) {
        tapAt({240, 150.0 * slot});
        settle();
    }
};

TEST_F(Slots, AMonthSurvivesAKillAndTheRestAnOrderlyQuit) {
    beginLife();
    passMonths(3);
    endMonth();
    const auto name = gameData().name;
    const auto savings = valueOf(Attr::Money);
    // Written after the month's end had saved the game, so the kill must lose it: the first month
    // plus three plus one gives the fifth, with the savings noted above.
    setValue(Attr::Money, 777);
    kill();

    launch();
    EXPECT_EQ(find("onOK"), nullptr) << "consent is asked for only once";
    press("onPlay");
    EXPECT_EQ(textOf("nameTxt"), name);
    EXPECT_EQ(textOf("txt2"), "18岁,第5个月");
    EXPECT_EQ(valueOf(Attr::Money), savings);

    setValue(Attr::Money, 123456);
    relaunchAndContinue();
    // 万 is ten thousand: 123456 is 12 times that and 3456.
    EXPECT_EQ(textOf("goldTxt"), "12万3456");
}

TEST_F(Slots, ASlotGrowsUnderThePointerAndKeepsItsLook) {
    beginLifeAt(31, 4, 50000);
    press("onSet");
    press("onSelectRole");
    hover({240, 150});
    advance(500);
    int grown = 0;
    for (const auto& slot : findAll("onPlay")) {
        // A cast to a reference throws if a slot is no clip, which fails the test instead of
        // skipping the slot.
        const auto& clip = dynamic_cast<runtime::Clip&>(*slot);
        if (clip.scaleX() <= 1) continue;
        ++grown;
        EXPECT_EQ(clip.currentFrame(), 2) << "the slot that holds the life is not lit";
    }
    EXPECT_EQ(grown, 1);
}

TEST_F(Slots, ALifeLeftUnnamedAsksForItsNameAgain) {
    launch();
    consent();
    press("onPlay");
    relaunch();
    press("onPlay");
    EXPECT_EQ(topWindow(), "BuildRoleUI");
}

TEST_F(Slots, TwoLivesAreKeptApart) {
    beginLifeAt(31, 4, 50000);
    const auto first = gameData().name;
    press("onSet");
    press("onSelectRole");
    EXPECT_TRUE(sees(first + "\r31\r50000"));

    pickSlot(3);
    pressText("就叫这个名字");
    dismissUntil();
    EXPECT_EQ(textOf("txt2"), "18岁,第1个月");
    passMonths(1);

    press("onHome");
    press("onPlay");
    EXPECT_EQ(textOf("txt2"), "18岁,第2个月") << "the status screen's home button keeps the slot";

    press("onSet");
    // Unlike onHome, this way out gives up the slot, so onPlay leads to the list after the
    // relaunch.
    press("onBackHome");
    relaunch();
    press("onPlay");
    pickSlot(1);
    EXPECT_EQ(textOf("nameTxt"), first);
    EXPECT_EQ(textOf("txt2"), "31岁,第4个月");
}

TEST_F(Slots, StartingOverAsksFirstAndEmptiesTheSlot) {
    beginLifeAt(31, 4, 50000);
    press("onSet");
    press("onNewGame");
    press("onNO");
    EXPECT_EQ(topWindow(), "SetUI");
    press("onNewGame");
    press("onOK");

    press("onPlay");
    pressText("就叫这个名字");
    dismissUntil();
    EXPECT_EQ(textOf("txt2"), "18岁,第1个月");
}

}  // namespace
