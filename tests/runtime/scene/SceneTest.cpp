/*
 * Puts nodes into a GpuScene, advances time or sends touches, and checks colours on the stage,
 * node state and whether the scheduler has gone idle. The fixture starts the scene and takes one
 * step before each test body, and add places a node straight in the scene. Pictures are plain
 * opaque squares, so a single colorAt tells which node, if any, covers a point.
 */
#include <gmock/gmock.h>

#include "runtime/core/Scheduler.h"
#include "runtime/scene/BitmapFont.h"
#include "runtime/scene/GpuScene.h"
#include "runtime/scene/ParticleSystem.h"
#include "runtime/scene/SceneClip.h"
#include "runtime/scene/SceneText.h"
#include "tests/support/StageTest.h"

namespace {

using namespace runtime;
using Phase = Touch::Phase;

constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kBlue = 0x0000FF;
constexpr Rgb kNothing = Stage::kBackground;

PictureRef square(Rgb color, int side = 20) { return Picture::fromPixels(Pixels(side, side, 0xFF000000 | color)); }

class Scene : public support::StageTest {
protected:
    Scene() {
        scene->start();
        step();
    }

    template <class Kind, class... Arguments>
    std::shared_ptr<Kind> add(Point position, Arguments... arguments) {
        const auto node = std::make_shared<Kind>(arguments...);
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }
    // An idle time of zero means that a frame is wanted at once, so anything still animating keeps
    // this false.
    static bool asleep() { return Scheduler::instance().idleMilliseconds() != 0; }

    std::shared_ptr<GpuScene> scene = std::make_shared<GpuScene>(stage());
};

TEST_F(Scene, DrawsBeneathTheDisplayListAboutItsPivotsAndThroughItsViewport) {
    // With its pivot in the middle and scale 2, the square covers 80 to 120 both ways, which is
    // why 81 is red and 79 is not.
    const auto image = add<SceneImage>({100, 100}, square(kRed));
    image->setPivot({10, 10});
    image->setScale(2);
    addBox("window", {110, 0, 50, 200}, kBlue);
    EXPECT_EQ(colorAt(81, 81), kRed);
    EXPECT_EQ(colorAt(79, 81), kNothing);
    EXPECT_EQ(colorAt(115, 100), kBlue);

    // Half the size and 200 down: the square's corner at 80, 80 lands at 80 / 2 = 40 and 200 + 80
    // / 2 = 240.
    scene->viewport = {0, 200, 240, 400};
    EXPECT_EQ(colorAt(41, 241), kRed);
    EXPECT_EQ(colorAt(81, 81), kNothing);
    scene->dispose();
    EXPECT_EQ(colorAt(41, 241), kNothing);
}

TEST_F(Scene, ATouchKeepsItsTargetClimbsAndPassesThroughWhatIsUntouchable) {
    const auto target = add<SceneImage>({100, 100}, square(kRed));
    const auto cover = add<SceneNode>({100, 100});
    cover->addChild(std::make_shared<SceneImage>(square(kBlue)));
    cover->setTouchable(false);
    scene->viewport = {0, 0, 240, 400};
    std::vector<Phase> phases;
    const auto listening = scene->touched.connect([&](const Touch& touch) {
        EXPECT_EQ(touch.target, target.get());
        phases.push_back(touch.phase);
    });
    // In the halved viewport the drag starts at 110, 110 in the scene, on the target and beneath
    // the untouchable cover. It ends at 400, 200, far off the target, which must still be the one
    // reported.
    drag({55, 55}, {200, 300}, 1);
    EXPECT_THAT(phases, testing::ElementsAre(Phase::Hover, Phase::Began, Phase::Moved, Phase::Ended));

    phases.clear();
    scene->stop();
    tapAt({55, 55});
    scene->start();
    addBox("window", {0, 0, 100, 100});
    tapAt({56, 56});
    EXPECT_THAT(phases, testing::IsEmpty());
}

TEST_F(Scene, AClipLoopsOrEndsAndStandsStillWithItsScene) {
    const auto clip = add<SceneClip>({}, std::vector{square(kRed), square(0), square(kBlue)});
    clip->setOnClock(true);
    step(10);
    EXPECT_EQ(colorAt(5, 5), kBlue);
    // The seven steps taken while the scene is stopped must not count: ten steps led to the third
    // frame, and the next five wrap round to the first.
    scene->stop();
    step(7);
    EXPECT_TRUE(asleep());
    scene->start();
    step(5);
    EXPECT_EQ(clip->currentFrame(), 0);

    clip->loop = false;
    step(30);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_FALSE(clip->playing());
    EXPECT_TRUE(asleep());
}

TEST_F(Scene, AnUnsmoothedImageKeepsHardEdges) {
    Pixels two(2, 1);
    two.data = {0xFF000000 | kRed, 0xFF000000 | kBlue};
    const auto image = add<SceneImage>({}, Picture::fromPixels(two));
    image->setScale(20);
    EXPECT_NE(colorAt(19, 5), kRed);
    image->setSmoothing(false);
    EXPECT_EQ(colorAt(19, 5), kRed);
    EXPECT_EQ(colorAt(20, 5), kBlue);
}

TEST_F(Scene, ATextIsCentredAndTintedInItsBitmapFontOrFallsBackOnTheGamesOwn) {
    BitmapFont::install(BitmapFont(square(0xFFFFFF), *parseXml(R"(
        <font><info face="blocks" size="10"/><common lineHeight="10"/>
          <chars><char id="49" x="0" y="0" width="10" height="10" xadvance="20"/></chars></font>)")));
    const auto text = add<SceneText>({}, 100.0, 100.0);
    text->text = "1?1";
    text->color = kRed;
    const Pixels fallback = render();
    EXPECT_GT(largestDifference(fallback, Pixels(fallback.width, fallback.height, kNothing)), 100);

    text->fontName = "blocks";
    // Only the character 1 (id 49) is in the font, and the question mark takes no room. Two
    // advances of 20 make 40, centred in 100 from x 30, so the glyphs cover 30 to 40 and 50 to 60.
    // At size 20 all doubles: the text starts at (100 - 80) / 2 = 10 and its line at y 40.
    for (const auto& [x, color] : {std::pair{29, kNothing}, {31, kRed}, {45, kNothing}, {59, kRed}, {61, kNothing}}) {
        EXPECT_EQ(colorAt(x, 50), color) << x;
    }
    text->fontSize = 20;
    EXPECT_EQ(colorAt(11, 41), kRed);
}

TEST_F(Scene, ParticlesFlyFromTheEmitterAndLiveOutTheirTimeAfterItStops) {
    const auto sparks = add<ParticleSystem>(
        {}, *parseXml(R"(<emitter rate="20"><life value="1"/><speed value="100"/><angle value="90"/></emitter>)"),
        square(kRed));
    sparks->emitter = {200, 100};
    sparks->setOnClock(true);
    // At 20 a second, 0.52 seconds yield 10 particles. After 900 ms their ages lie between 0.38
    // and 0.9 seconds, so at speed 100 they are 38 to 90 below the emitter, which has itself
    // become clear. With a life of one second, the last is gone by 1.52 seconds, before the 1.6
    // checked below.
    sparks->start(0.52);
    advance(900);
    EXPECT_EQ(sparks->particleCount(), 10u);
    EXPECT_EQ(colorAt(200, 170), kRed);
    EXPECT_EQ(colorAt(200, 100), kNothing);
    advance(700);
    EXPECT_EQ(sparks->particleCount(), 0u);
    EXPECT_TRUE(asleep());
}

}  // namespace
