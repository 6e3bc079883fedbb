/*
 * Covers the GPU side of the framework: fitting the picture to the screen, the registry of
 * textures and atlases, and the wrappers for sprites, clips, images, text fields and particles.
 * StartupGpu needs a driver step before the context and its layers exist, so GpuWrappers takes one
 * before any node is shown. The wrapper tests share the "sheet" atlas registered there and put
 * their nodes into the game layer. Run flags and registries are global state, so the order of
 * calls within a test matters.
 */
#include <numbers>

#include "framework/gpu/AssetsManage.h"
#include "framework/gpu/GpuCore.h"
#include "framework/gpu/GpuSystemManage.h"
#include "framework/gpu/SClip.h"
#include "framework/gpu/SColorMatrixFilter.h"
#include "framework/gpu/SImage.h"
#include "framework/gpu/SParticle.h"
#include "framework/gpu/SSprite.h"
#include "framework/gpu/STextField.h"
#include "framework/gpu/StartupGpu.h"
#include "framework/world/SystemManage.h"
#include "runtime/scene/BitmapFont.h"
#include "runtime/system/SystemServices.h"
#include "tests/framework/WorldTest.h"

namespace framework {
namespace {

using Pool = gpuSurface::ObjectPoolingManage;
using runtime::parseXml;
using runtime::Rect;

runtime::PictureRef redSheet(int side = 40) { return runtime::Picture::fromPixels({side, side, 0xFFFF0000}); }

// The walk frames stand in reverse order and differ in width, 10 for walk1 and 20 for walk2, so a
// clip's width tells which frame it shows.
const char* const kRegions = R"(<atlas>
    <region name="walk2" x="0" y="0" width="20" height="20"/>
    <region name="wall" x="0" y="0" width="30" height="30"/>
    <region name="walk1" x="20" y="0" width="10" height="10"/></atlas>)";

using GpuStart = WorldTest;

TEST_F(GpuStart, OnlyAPhoneIsFitted) {
    struct Case {
        const char* runtimeVersion;
        int mode, width, height;
        Rect viewport;
    };
    // In mode 2 a phone keeps the proportions of the 480x800 design area and centres it: 540/480
    // is 1.125, 800 times that is 900, and (960-900)/2 gives y=30. A screen too short for it gets
    // a negative y, as 719-800 halved becomes -40. Mode 1 stretches to the whole screen, while the
    // other modes and the desktop keep the design size.
    const Case cases[] = {{"LNX 1", 2, 1920, 1080, {0, 0, 480, 800}}, {"AND 1", 2, 540, 960, {0, 30, 540, 900}},
                          {"IOS 1", 2, 480, 719, {0, -40, 480, 800}}, {"AND 1", 1, 540, 960, {0, 0, 540, 960}},
                          {"AND 1", 3, 540, 960, {0, 0, 480, 800}},   {"AND 1", 0, 540, 960, {0, 0, 480, 800}}};
    for (const auto& [runtimeVersion, mode, width, height, viewport] : cases) {
        runtime::SystemServices::instance().runtimeVersion = runtimeVersion;
        driver.stage().fullScreenWidth = width;
        driver.stage().fullScreenHeight = height;
        // StartupGpu fits the document itself, so the scale and position of the previous case must
        // be undone first.
        document->setScale(1);
        document->setY(0);
        const StartupGpu gpu(driver.stage(), mode);
        EXPECT_EQ(gpu.myGpu->viewport, viewport) << runtimeVersion << " in mode " << mode;
        EXPECT_EQ(document->matrix().apply(WorldManage::designArea()), viewport);
    }
}

TEST_F(GpuStart, TheRootAndTheCallbackComeWithTheContext) {
    StartupGpu gpu(driver.stage());
    int calls = 0;
    // Adds one only if the game layer already hangs in the new scene, so a callback that came too
    // early would leave the count at 0.
    gpu.onStartup = [&] { calls += GpuCore::layers().game->scene() == gpu.myGpu.get(); };
    EXPECT_EQ(GpuCore::instance(), nullptr);
    driver.step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_LT(GpuCore::instance()->childIndex(*GpuCore::layers().ui),
              GpuCore::instance()->childIndex(*GpuCore::layers().effect));
    EXPECT_TRUE(isAsleep());
}

using GpuAssets = support::RunTest;

TEST_F(GpuAssets, TheFirstRegistrationOfANameStays) {
    // Bytes that can't be read give null and must not occupy the name, or the next call would not
    // get its texture.
    EXPECT_EQ(AssetsManage::addTexture("sheet", runtime::Bytes{1, 2, 3}), nullptr);
    const auto first = AssetsManage::addTexture("sheet", redSheet(25));
    // The name already belongs to the 25-pixel texture, so the 40-pixel sheet is ignored and the
    // 30-wide wall is cut off at 25.
    const auto atlas = AssetsManage::addTextureAtlas("sheet", redSheet(), *parseXml(kRegions));
    EXPECT_EQ(AssetsManage::getTexture("sheet"), first);
    EXPECT_EQ(atlas->texture("wall")->width(), 25) << "cut from the earlier, smaller texture";
    EXPECT_EQ(AssetsManage::addTextureAtlas("sheet", redSheet(), {}), atlas);

    AssetsManage::loadBitmapFonts("sheet", *parseXml(R"(<font><info face="one"/></font>)"));
    AssetsManage::loadBitmapFonts("sheet", *parseXml(R"(<font><info face="two"/></font>)"));
    EXPECT_TRUE(runtime::BitmapFont::find("one"));
    EXPECT_FALSE(runtime::BitmapFont::find("two"));
    EXPECT_THROW(AssetsManage::getSound("bell"), std::invalid_argument);

    // A new scale factor drops the registered textures but keeps the atlases. In an atlas added
    // afterwards the 30-pixel wall measures 15, as it would with a factor of 2.
    AssetsManage::setContentScaleFactor(1.5);
    EXPECT_EQ(AssetsManage::getTexture("sheet"), nullptr);
    EXPECT_EQ(AssetsManage::getTextureAtlas("sheet"), atlas);
    EXPECT_EQ(AssetsManage::addTextureAtlas("fine", redSheet(), *parseXml(kRegions))->texture("wall")->width(), 15);
}

class GpuWrappers : public WorldTest {
protected:
    // Replaces the frame hook of any wrapper with a counter, so one test can compare the kinds.
    template <class Base>
    struct Counting : Base {
        using Base::Base;
        void onEnter() override { ++calls; }
        int calls = 0;
    };

    GpuWrappers() {
        driver.step();
        AssetsManage::addTextureAtlas("sheet", redSheet(), *parseXml(kRegions));
    }

    template <class Kind>
    static std::shared_ptr<Kind> show(std::shared_ptr<Kind> node) {
        GpuCore::layers().game->addChild(node);
        return node;
    }

    // Built before the constructor's body runs, which is why the step there can already bring up
    // the context.
    StartupGpu gpu{driver.stage()};
};

TEST_F(GpuWrappers, ThePoolHandsOutTheOldestOnceTwoWait) {
    show(std::make_shared<STextField>())->removeFromParent();
    const auto first = show(Pool::getObj<STextField>());
    first->removeFromParent();
    first->removeFromParent();
    // Passing true keeps the node out of the pool. Now first waits alone, so the next request
    // makes a new object; once second has joined it, the older first is handed out.
    show(Pool::getObj<STextField>())->removeFromParent(true);
    const auto second = show(Pool::getObj<STextField>());
    EXPECT_NE(second, first);
    second->removeFromParent();
    EXPECT_EQ(Pool::getObj<STextField>(), first);

    show(first)->removeFromParent();
    Pool::removeObj<STextField>();
    EXPECT_NE(Pool::getObj<STextField>(), second);
}

TEST_F(GpuWrappers, EachKindsHookFollowsItsOwnRunFlagAndEndsWithDispose) {
    const auto sprite = show(std::make_shared<Counting<SSprite>>());
    const auto manual = show(std::make_shared<Counting<SSprite>>(false));
    const auto clip = show(std::make_shared<Counting<SClip>>("sheet", "walk"));
    const auto image = show(std::make_shared<Counting<SImage>>("sheet", "wall"));
    image->addEnterFrameHeadler();
    // Steps one frame and returns the running totals for sprite, manual, clip and image, in that
    // order. A total that doesn't grow means that the hook was silent in that frame.
    const auto callsAfterAFrame = [&] {
        driver.step();
        return std::vector{sprite->calls, manual->calls, clip->calls, image->calls};
    };
    EXPECT_EQ(callsAfterAFrame(), (std::vector{1, 0, 1, 1}));
    // As with the other run flags, true means running. This one stops the sprite alone,
    // onPause(false) stops the clip as well, and the image listens to SystemManage, whose flag is
    // cleared further down.
    GpuSystemManage::instance().pause = false;
    EXPECT_EQ(callsAfterAFrame(), (std::vector{1, 0, 2, 2}));
    GpuSystemManage::onPause(false);
    EXPECT_EQ(callsAfterAFrame(), (std::vector{1, 0, 2, 3}));
    GpuSystemManage::onPause(true);
    SystemManage::instance().pause = false;
    EXPECT_EQ(callsAfterAFrame(), (std::vector{2, 0, 3, 3}));

    sprite->removeFromParent();
    clip->removeFromParent();
    show(sprite);
    show(clip);
    EXPECT_EQ(callsAfterAFrame(), (std::vector{2, 0, 4, 3})) << "only a clip starts its hook again";
    // The image could run again from here, so its unchanged count is due to dispose and not to the
    // flag.
    SystemManage::instance().pause = true;
    GpuCore::layers().game->dispose();
    EXPECT_EQ(callsAfterAFrame(), (std::vector{2, 0, 4, 3}));
    EXPECT_TRUE(isAsleep());
}

TEST_F(GpuWrappers, ASpriteTurnsByDegreesAndStopsOnlyTweensThatItKnowsOf) {
    const auto sprite = show(std::make_shared<SSprite>());
    sprite->addChild(std::make_shared<SImage>("sheet", "wall"));
    const auto other = show(std::make_shared<SImage>("sheet", "wall"));
    other->setPosition({-40, 0});
    EXPECT_FALSE(sprite->hitTestObject(*other));
    // The setter takes degrees while rotation() answers in radians. The quarter turn swings the
    // 30x30 wall from x 0..30 to x -30..0, where it meets the other image at x -40..-10.
    sprite->setRotation(90);
    EXPECT_DOUBLE_EQ(sprite->rotation(), std::numbers::pi / 2);
    EXPECT_EQ(sprite->getAngle(), 90);
    EXPECT_TRUE(sprite->hitTestObject(*other));

    TweenManage::to(*sprite, 0.1, {.x = 10});
    // The sprite doesn't know of a tween started through TweenManage, so x still reaches 10. The
    // one from addTweenTo is recorded, and removeAllChild ends it before x can move to 20.
    sprite->killTweensOf();
    driver.advance(200);
    sprite->addTweenTo(0.1, {.x = 20});
    sprite->removeAllChild();
    driver.advance(200);
    EXPECT_EQ(sprite->x(), 10);
}

TEST_F(GpuWrappers, AClipTakesItsFramesInNameOrderAndAMissingNameIsReported) {
    const auto clip = show(std::make_shared<SClip>("sheet", "walk"));
    clip->gotoAndStop(1);
    driver.step(5);
    EXPECT_EQ(clip->width(), 10);
    // Frame 2 is the last, so a width of 10 after five steps shows that the clip went round to
    // frame 1.
    clip->gotoAndPlay(2, true);
    EXPECT_EQ(clip->width(), 20);
    driver.step(5);
    EXPECT_EQ(clip->width(), 10);

    const auto& errors = expectErrors();
    show(std::make_shared<SClip>("sheet", "run"))->gotoAndPlay(1);
    show(std::make_shared<SImage>("", "sky"));
    driver.step();
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(GpuWrappers, ParticlesEmitWhileOnTheSceneAndAPresetRecolours) {
    const auto sparks = show(
        std::make_shared<SParticle>(*parseXml(R"(<emitter rate="60"><life value="1"/></emitter>)"), "sheet", "wall"));
    sparks->setEmitterXY(100, 100);
    driver.step(5);
    EXPECT_EQ(colorAt(100, 100), 0xFF0000u);
    SColorMatrixFilter filter;
    filter.addG();
    // The filter is applied when drawing, so particles that already exist change colour without
    // another step.
    sparks->setFilters({filter});
    EXPECT_EQ(colorAt(100, 100), 0xFF00FFu) << "red turned to green, and inverted";
    sparks->removeFromParent();
    EXPECT_FALSE(sparks->emitting());
}

}  // namespace
}  // namespace framework
