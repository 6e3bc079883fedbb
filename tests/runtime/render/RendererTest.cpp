/*
 * Paints stages into memory and checks the result by pixel, by whether a paint was needed and by
 * how often a picture was rasterised. The screen tests fill the fixture's stage, then paint a
 * MemoryScreen repeatedly or render everything afresh for comparison. Card counts its rasterize
 * calls, which tells a reused raster from a new one. RasterCache is one shared instance, so an
 * exact byte count holds only while no other raster is kept.
 */
#include "runtime/core/Random.h"
#include "runtime/display/Bitmap.h"
#include "runtime/raster/PixelMath.h"
#include "runtime/raster/RasterCache.h"
#include "runtime/render/MemoryScreen.h"
#include "runtime/text/TextField.h"
#include "tests/support/StageTest.h"

namespace runtime {
namespace {

using Rendering = support::StageTest;

/// An opaque card with a translucent rim, which counts how often it is rasterised.
class Card : public Picture {
public:
    Card(double width, double height, Rgb color) : Picture({0, 0, width, height}), color_(color) {}

    Pixels rasterize(int columns, int rows) const override {
        ++rasterized;
        // The two outermost pixels on each side stay half transparent: a 10 by 10 raster gets a
        // solid middle of 6 by 6, and one of four rows or fewer gets none.
        Pixels pixels(columns, rows, pixel::of(color_, 0.5));
        for (int y = 2; y < rows - 2; ++y)
            std::fill_n(pixels.row(y) + 2, std::max(0, columns - 4), pixel::of(color_, 1));
        return pixels;
    }

    mutable int rasterized = 0;

private:
    Rgb color_;
};

TEST_F(Rendering, PaintsOnlyAfterAChangeAndRasterisesOnlyWhatIsSeen) {
    const auto hidden = std::make_shared<Card>(50, 50, 0xFF0000);
    const auto cover = std::make_shared<Card>(300, 300, 0x00FF00);
    show(std::make_shared<Bitmap>(hidden));
    stage().childAt(0)->setPosition({100, 100});
    const auto bitmap = std::make_shared<Bitmap>(cover);
    show(bitmap);

    MemoryScreen screen;
    EXPECT_TRUE(screen.paintStage());
    EXPECT_FALSE(screen.paintStage());
    EXPECT_EQ(hidden->rasterized, 0);
    // The scale climbs to 1.2 and y to 7.4, yet the first raster serves all these frames, so the
    // count stays at 1.
    for (int frame = 1; frame <= 20; ++frame) {
        bitmap->setY(frame * 0.37);
        bitmap->setScale(1 + frame * 0.01);
        EXPECT_TRUE(screen.paintStage());
    }
    EXPECT_EQ(cover->rasterized, 1);

    // Once the zoom has come to rest, the picture is made sharp.
    EXPECT_TRUE(screen.paintStage());
    EXPECT_FALSE(screen.paintStage());
    EXPECT_EQ(cover->rasterized, 2);
    EXPECT_EQ(RasterCache::instance().bytes(), 0U) << "a texture's pixels are not kept besides it";
}

TEST_F(Rendering, PaintingOnlyWhatChangedGivesTheSameAsPaintingEverything) {
    constexpr double kScale = 0.63;
    const auto label = std::make_shared<TextField>(200, 30);
    show(label);
    for (int i = 0; i < 6; ++i) {
        show(std::make_shared<Bitmap>(std::make_shared<Card>(60 + i * 70, 90 + i * 90, randomBelow(0xFFFFFF))));
        addBox("box", {0, 0, 40.5 + i * 30, 70.25}, randomBelow(0xFFFFFF));
    }
    MemoryScreen screen(kScale);
    for (int round = 0; round < 120; ++round) {
        const auto object = stage().childAt(randomBelow(stage().numChildren()));
        // Values 6 and 7 both reach the default, so a move is twice as likely as any other change.
        switch (randomBelow(8)) {
            case 0: object->setVisible(!object->visible()); break;
            case 1: object->setAlpha(randomBelow(2) ? 1 : 0.6); break;
            case 2: stage().addChildAt(object, randomBelow(stage().numChildren())); break;
            case 3: object->setScale(0.5 + randomReal()); break;
            case 4: object->setRotation(randomBelow(2) * 30); break;
            case 5: label->setText(toText(round)); break;
            default: object->setPosition({randomReal() * 400 - 50, randomReal() * 700 - 50});
        }
        // The screen has been patched through all rounds so far, while render draws the stage
        // anew, so an area wrongly left unpainted shows up as a difference.
        ASSERT_LE(largestDifference(screen.capture(), render(kScale)), 2) << "round " << round;
    }
}

TEST_F(Rendering, TheScreenAndSnapshotsAgreeOnAlphaBlendingAndMirroring) {
    const auto scene = addBox("scene", Stage::kArea, 0x406080);
    int place = 0;
    for (const BlendMode blend : {BlendMode::Normal, BlendMode::Add}) {
        for (const double alpha : {1.0, 0.4}) {
            const auto group = addBox("group", {20, 100.0 * place++, 50, 50}, 0x804020, scene.get());
            group->addChild(std::make_shared<Bitmap>(std::make_shared<Card>(80, 20, 0x20C040)));
            group->setBlendMode(blend);
            group->setAlpha(alpha);
        }
    }
    EXPECT_LE(largestDifference(render(), stage().drawAll().toPicture(Stage::kArea)->rasterize(480, 800)), 4);

    // The half turn takes x to -x, and the shift makes that width - x. The sampled point is thus x
    // 90 in the scene: past the box, which ends at 70, and in the solid part of the first card,
    // which spans 20 to 100.
    scene->setRotationY(180);
    scene->setX(Stage::kWidth);
    EXPECT_EQ(colorAt(Stage::kWidth - 90, 10), 0x20C040u);
}

TEST_F(Rendering, RastersStayWithinTheirBudgetAndGoWithTheirPictures) {
    RasterCache& cache = RasterCache::instance();
    const auto often = std::make_shared<Card>(10, 10, 0);
    std::vector<PictureRef> large;
    for (int i = 0; i < 20; ++i) {
        cache.pixels(often, 10, 10);
        cache.pixels(large.emplace_back(std::make_shared<Card>(1, 1, 0)), 1000, 1000);
        ASSERT_LE(cache.bytes(), RasterCache::kLeastBudgetBytes);
    }
    EXPECT_EQ(often->rasterized, 1);
    // This drops the last references to the large pictures. Their rasters must be gone by the next
    // request, which leaves 400 + 100 = 500 bytes for the small card's two sizes.
    large.clear();
    cache.pixels(often, 5, 5);
    EXPECT_EQ(cache.bytes(), (10 * 10 + 5 * 5) * 4u);
}

}  // namespace
}  // namespace runtime
