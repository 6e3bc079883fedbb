/*
 * Checks pictures from file to screen: late decoding, snapshots, filters, blending, displacement
 * and noise. Expected colours are worked out by hand, in premultiplied form where alpha is
 * involved. Several tests hinge on when work happens, so they look for run-long objects or
 * reported errors before and after the first drawing.
 */
#include "runtime/display/Image.h"

#include <unistd.h>

#include <fstream>

#include "runtime/display/Bitmap.h"
#include "runtime/raster/ImageFile.h"
#include "runtime/raster/PixelMath.h"
#include "runtime/raster/RasterCache.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextField.h"
#include "tests/support/StageTest.h"

namespace runtime {
namespace {

using Images = support::StageTest;

Bytes pngOf(const Pixels& pixels) {
    // The process number keeps test processes that run side by side from writing to the same file.
    const std::string path = testing::TempDir() + "zhiyu-image-" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(writePng(pixels, path));
    std::ifstream file(path, std::ios::binary);
    // The file can go while the stream is open: on POSIX systems its contents last until the
    // stream closes.
    std::remove(path.c_str());
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(Images, ASnapshotCostsNoPixelsUntilSeenAndKeepsWhatWasThere) {
    const auto world = addBox("world", {0, 0, 100, 100}, 0x00FF00);
    const auto label = std::make_shared<TextField>(100, 30);
    label->setText("栀屿物语");
    world->addChild(label);
    const auto snapshot = std::make_shared<Image>(Stage::kWidth, Stage::kHeight);
    snapshot->draw(*world);
    // Must be asked before the first render, which needs both. Their absence shows that draw() has
    // neither rasterized nor loaded a font.
    EXPECT_EQ(runLongIfAlive<RasterCache>(), nullptr);
    EXPECT_EQ(runLongIfAlive<Fonts>(), nullptr);

    const Pixels live = render(2);
    // The originals change before the snapshot is first shown, so it cannot fall back on the live
    // objects.
    label->setText("变了");
    world->graphics().clear();
    show(std::make_shared<Bitmap>(snapshot));
    EXPECT_LE(largestDifference(render(2), live), 3);
}

TEST_F(Images, FilesAreDecodedLateScaledByAveragingAndCutIntoRegions) {
    Pixels stripes(4, 2, 0xFFFF0000);
    stripes.row(0)[1] = stripes.row(1)[1] = 0;
    stripes.row(0)[2] = stripes.row(1)[2] = stripes.row(0)[3] = stripes.row(1)[3] = 0xFF0000FF;
    const PictureRef picture = Picture::fromFile("stripes.png", pngOf(stripes), 2);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->bounds(), (Rect{0, 0, 2, 1}));
    // Red averaged with a clear pixel gives half of both alpha and red, 0x80800000. The two blue
    // columns average to themselves.
    EXPECT_EQ(picture->rasterize(2, 1).data, (std::vector<std::uint32_t>{0x80800000, 0xFF0000FF}));
    // Nothing of the neighbouring region bleeds in.
    EXPECT_TRUE(Picture::region(picture, {1, 0, 1, 1})->rasterize(9, 9) == Pixels(9, 9, 0xFF0000FF));
}

TEST_F(Images, ADamagedFileIsNamedOnceAndShowsNothing) {
    const auto& errors = expectErrors();
    EXPECT_EQ(Picture::fromFile("text.png", Bytes(40, 'x')), nullptr);
    EXPECT_EQ(Picture::fromFile("empty.png", {}), nullptr);
    Bytes cut = pngOf(Pixels(20, 20, 0xFF000000));
    // The signature and header take 33 bytes, so the size can still be read and a picture is made.
    // The damage shows when the pixels are needed, and drawing again must not report it twice.
    cut.resize(45);
    show(std::make_shared<Bitmap>(Picture::fromFile("cut.png", cut)));
    EXPECT_EQ(colorAt(5, 5), 0xFFFFFFu);
    render(2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cut.png"), std::string::npos);
}

TEST_F(Images, FiltersChangeWhatIsDrawnAndFollowTheContent) {
    const auto box = addBox("box", {100, 100, 40, 40}, 0xFF0000);
    box->setFilters({ColorMatrixFilter::colorize(0xFFFFFF)});
    // Red weighs about 0.2126 in the luminance, and 255 * 0.2126 = 54 = 0x36.
    EXPECT_EQ(colorAt(120, 120), 0x363636u);
    addBox("spot", {10, 10, 20, 20}, 0xFFFFFF, box.get());
    EXPECT_EQ(colorAt(120, 120), 0xFFFFFFu);

    box->setFilters({GlowFilter{.color = 0x0000FF, .blurX = 6, .blurY = 6, .strength = 10}});
    // The box starts at column 100: the glow stays outside it, fills column 98 and has ended by
    // column 95.
    EXPECT_EQ(colorAt(101, 120), 0xFF0000u);
    EXPECT_EQ(colorAt(98, 120), 0x0000FFu);
    EXPECT_EQ(colorAt(95, 120), 0xFFFFFFu);

    box->setFilters({BlurFilter{.blurX = 10, .blurY = 0}});
    // Green comes from the white behind the box, and 115 of 255 is about 45 percent of it at the
    // blurred edge. With no vertical blur, rows 99 and 100 stay sharp.
    EXPECT_NEAR(pixel::green(colorAt(100, 105)), 115, 3);
    EXPECT_EQ(colorAt(120, 99), 0xFFFFFFu);
    EXPECT_EQ(colorAt(120, 100), 0xFF0000u);
    EXPECT_EQ(box->width(), 40);
}

TEST_F(Images, DrawingBlendsAndDisplacementMoves) {
    const auto box = addBox("box", {0, 0, 4, 8}, 0x004080);
    Image image(8, 8, 0xFF80C080);
    image.draw(*box, {}, BlendMode::Add);
    image.draw(*box, Matrix::translation(6, 0));
    // Channel by channel 0x80 + 0x00, then 0xC0 + 0x40 and 0x80 + 0x80, which both pass 255 and
    // stop at 0xFF.
    EXPECT_EQ(image.pixels().at(3, 0), 0xFF80FFFF);
    EXPECT_EQ(image.pixels().at(4, 0), 0xFF80C080);
    EXPECT_EQ(image.pixels().at(6, 0), 0xFF004080);

    // Red 0xC0 lies 64 above the neutral 128, so each pixel is fetched 64 / 256 * 8 = 2 columns to
    // the right; green is neutral. Column 2 reads column 4, and column 6 reads beyond the edge and
    // turns clear.
    image.applyFilter(
        DisplacementFilter{Image(8, 8, 0xFFC08000).picture(), ColorChannel::Red, ColorChannel::Green, 8, 8});
    EXPECT_EQ(image.pixels().at(2, 0), 0xFF80C080);
    EXPECT_EQ(image.pixels().at(6, 0), 0u);
}

TEST_F(Images, NoiseVariesAndScrollsRoundWithoutASeam) {
    Image image(120, 90);
    image.fillNoise({.periodX = 30, .periodY = 45, .octaves = 2, .seed = 7, .grey = true});
    const Pixels noise = image.pixels();
    const auto [darkest, lightest] = std::ranges::minmax(noise.data);
    EXPECT_GT(pixel::red(lightest) - pixel::red(darkest), 100u);

    image.scrollAround(60, -45);
    const Pixels moved = image.pixels();
    EXPECT_EQ(moved.at(61, 45), noise.at(1, 0));
    int steepest = 0;
    for (int i = 0; i < 90; ++i) {
        const auto level = [&](int x, int y) { return static_cast<int>(pixel::red(moved.at(x, y))); };
        // After the scroll the old outer edges meet between columns 59 and 60 and between rows 44
        // and 45. A seam would show there as a jump.
        steepest = std::max({steepest, std::abs(level(60, i) - level(59, i)), std::abs(level(i, 45) - level(i, 44))});
    }
    EXPECT_LT(steepest, 15);
}

}  // namespace
}  // namespace runtime
