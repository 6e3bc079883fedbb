/*
 * Brings a life to its end by poor health and follows both ways on from there, revival through an
 * advert, which is offered three times, and the return home.
 */
#include "life/managers/AdAwardManage.h"
#include "tests/support/PlayTest.h"

namespace {

using namespace life;
using namespace support;
using testing::Contains;

class EndOfLife : public PlayTest {
protected:
    void die() {
        // Zero health alone ends nothing; the end comes with the close of the month.
        setValue(Attr::Health, 0);
        endMonth();
        dismissUntil("GameOverUI");
    }

    void revive() {
        // timeMax is counted in seconds here, and the whole interval passes before each tap.
        advance(AdAwardManage::timeMax * 1000);
        tap("onRePlay");
        watchAdvert();
    }
};

TEST_F(EndOfLife, DyingRevivingAndGoingHome) {
    beginLifeAt(40, 5, 1000);
    die();
    EXPECT_TRUE(topWindowSays("死于40岁!"));
    EXPECT_THAT(sounds, Contains("gameOver.wav"));
    EXPECT_FALSE(canTap("onNext"));

    revive();
    EXPECT_TRUE(topWindowSays("你复活了"));
    dismissUntil();
    // Health is restored so that the next month does not end her again.
    setValue(Attr::Health, 80);
    passMonths(1);

    die();
    press("onBackHome");
    press("onPlay");
    EXPECT_TRUE(sees(gameData().name + "(已离世)"));
}

TEST_F(EndOfLife, AnAdvertClosedEarlyRevivesNobody) {
    beginLifeAt(40, 5, 1000);
    die();
    tap("onRePlay");
    waitUntil([this] { return canTap("onCloseAdvert"); });
    press("onCloseAdvert");
    pressText("请不要关闭广告");
    EXPECT_EQ(topWindow(), "GameOverUI");
    EXPECT_TRUE(canTap("onBackHome"));
}

TEST_F(EndOfLife, TheFourthEndIsFinal) {
    beginLifeAt(40, 5, 1000);
    for (int end = 1; end <= 3; ++end) {
        die();
        revive();
        dismissUntil();
    }
    die();
    EXPECT_EQ(find("onRePlay"), nullptr);
    EXPECT_TRUE(canTap("onBackHome"));
}

}  // namespace
