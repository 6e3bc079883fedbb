/*
 * Checks how the world is set up on a stage whose design area is 480 by 800: its start and layer
 * order, the cut at the design edges, the placing helpers, the stage settings and the information
 * overlays. Results are read where they take effect, from pixels, positions and fields of the
 * stage. Several tests change the full screen size or the platform before they call the helper,
 * since the helper works from those values.
 */
#include "framework/settings/Switches.h"
#include "framework/system/MovieSystem.h"
#include "framework/world/ScreenPosition.h"
#include "framework/world/SystemManage.h"
#include "tests/framework/WorldTest.h"

namespace framework {
namespace {

TEST_F(WorldTest, ASecondDocumentFindsTheWorldAndStartsOnce) {
    struct Module : TOQTimeline {
        void onStage() override { ++starts; }
        int starts = 0;
    };
    int ticks = 0;
    const auto ticking = EventCore::myDataProxy().addEventListener("time_event", [&](const auto&) { ++ticks; });
    const auto module = std::make_shared<Module>();
    EXPECT_EQ(module->starts, 0);
    // The first showing starts the module; taking it off and showing it again must not start it
    // twice. Building it does not count as a start either.
    driver.show(module);
    module->removeFromParent();
    driver.show(module);
    driver.advance(3000);

    EXPECT_EQ(module->starts, 1);
    // One tick a second for three seconds. A second clock started by the repeated showing would
    // double the count.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(world().myWorld, document.get());
    EXPECT_EQ(world().myStage, &driver.stage());
    // Children are drawn in list order, so the game lies at the back and the system layer in
    // front.
    EXPECT_EQ(document->children(),
              (runtime::Sprite::Children{world().game->myClip, world().windows->myClip, world().effect->myClip,
                                         world().ui->myClip, world().system->myClip}));
}

TEST_F(WorldTest, AMaskedWorldShowsNothingOutsideTheDesignArea) {
    addBox(world().game->body(), "wide", {0, 0, 2000, 100});
    document->addMaskWorld();
    // The box is 2000 wide, so it would cover both points; only the cut at 240 makes the second
    // one white.
    WorldManage::setWidthHeight(240, 800);
    EXPECT_EQ(colorAt(200, 50), 0xE5607Fu);
    EXPECT_EQ(colorAt(280, 50), 0xFFFFFFu);
}

TEST_F(WorldTest, PlacesObjectsAgainstTheDesignSize) {
    const ScreenPosition& screen = ScreenPosition::instance();
    runtime::Clip& box = addBox(*document, "box", {0, 0, 80, 100});
    screen.setToScreenCenter(box);
    // (480 - 80) / 2 = 200 and (800 - 100) / 2 = 350.
    EXPECT_EQ(box.position(), (runtime::Point{200, 350}));

    // The edges themselves still count as inside, and only the position is judged: at (480, 800)
    // the box has no part on the design area, yet it is not out.
    const std::pair<runtime::Point, bool> cases[] = {
        {{0, 0}, false}, {{480, 800}, false}, {{-1, 0}, true}, {{0, 801}, true}};
    for (const auto& [position, isOut] : cases) {
        box.setPosition(position);
        EXPECT_EQ(screen.isOutOfBounds(box), isOut) << position.x << ", " << position.y;
    }
}

TEST_F(WorldTest, StageSettingsIgnoreWhatDoesNotApply) {
    using runtime::Stage;
    // The level that applies comes first; 0 and 5 then have to leave the quality as it was.
    for (const int level : {2, 0, 5}) SystemManage::setQuality(level);
    EXPECT_EQ(driver.stage().quality, Stage::Quality::Low);
    for (const int level : {4, 0, 5}) MovieSystem::setQuality(*document, level);
    EXPECT_EQ(driver.stage().quality, Stage::Quality::Medium);

    // The same call depends on the platform: iOS keeps the proportions and Android stretches to
    // fit.
    Switches::instance().platform = Switches::kIos;
    document->addEXACT_FIT();
    EXPECT_EQ(driver.stage().scaleMode, Stage::ScaleMode::ShowAll);
    Switches::instance().platform = Switches::kAndroid;
    document->addEXACT_FIT();
    EXPECT_EQ(driver.stage().scaleMode, Stage::ScaleMode::ExactFit);
}

TEST_F(WorldTest, PlacesObjectsAgainstEachOther) {
    const ScreenPosition& screen = ScreenPosition::instance();
    runtime::Clip& box = addBox(*document, "box", {0, 0, 20, 10});
    const runtime::Clip& frame = addBox(*document, "frame", {100, 200, 80, 50});
    screen.setCenterXY(box, frame);
    // Centred by size: 100 + (80 - 20) / 2 = 130 and 200 + (50 - 10) / 2 = 220.
    EXPECT_EQ(box.position(), (runtime::Point{130, 220}));
    screen.setSomeXY(box, frame);
    screen.setXWidth(box, frame);
    EXPECT_EQ(box.position(), (runtime::Point{110, 200}));
    screen.setCenterNumberX(*world().ui, 100, 480);
    // (480 - 100) / 2 = 190, from the two given widths and not from the layer's own.
    EXPECT_EQ(world().ui->x(), 190);
}

TEST_F(WorldTest, AStretchedWorldIsCutToItsDesignAreaAndHasAWhiteGround) {
    const auto beneath = std::make_shared<runtime::Sprite>();
    addBox(*beneath, "beneath", {0, 0, 480, 800}, 0x0000FF);
    // The blue sprite goes under the world, so that the white ground and the cut can be told
    // apart: white hides the blue inside 240, and blue shows beyond it.
    driver.stage().addChildAt(beneath, 0);
    driver.stage().fullScreenWidth = 240;
    WorldManage::addBG();
    WorldManage::screenSize();
    document->addScrollRect();
    EXPECT_EQ(colorAt(200, 700), 0xFFFFFFu);
    EXPECT_EQ(colorAt(280, 700), 0x0000FFu);
}

TEST_F(WorldTest, ShowsItsVersionItsFrameRateAndItsSizes) {
    SystemManage::addVersion("1.113", 10, 700);
    document->addFPS();
    driver.advance(2000);
    EXPECT_EQ(driver.texts(), (std::vector<std::string>{"1.113", "60 fps"}));

    driver.stage().fullScreenWidth = 720;
    driver.stage().fullScreenHeight = 1280;
    MovieSystem::addScreenWidthInfo();
    driver.shoot("screen-report");
    // The rates are full screen over design size: 720 / 480 = 1.5 and 1280 / 800 = 1.6. The stage
    // itself still reports 480 by 800.
    EXPECT_TRUE(driver.sees("\r1.rateW:1.5 rateH:1.6 newY:0 newH:1280\r2.wh:720 /1280\rstageWidth:480\r"));
    EXPECT_TRUE(driver.sees("\r stage w:480/ h:800"));
}

}  // namespace
}  // namespace framework
