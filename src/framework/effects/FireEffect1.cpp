/*
 * Renders a fire into one image, which a Bitmap on the sprite shows. The Furnace keeps two cloud
 * noises and a third for turbulence, and these scroll on their own frame connections. On each
 * frame step() composes the image anew: the clouds are added up, shaded, coloured, and then pushed
 * out of place by the turbulence.
 */
#include "framework/effects/FireEffect1.h"

#include "framework/effects/ScrollingPerlinNoise.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"

namespace framework {
namespace {

using runtime::ColorChannel;
using Look = ScrollingPerlinNoise::Look;

// The two clouds drift sideways in opposite directions and rise at different speeds, so their sum
// keeps changing instead of scrolling as one picture.
constexpr Look kClouds{1, -5, 0x000000, {.periodX = 30, .periodY = 150, .octaves = 5, .grey = true}};
constexpr Look kClouds2{-1, -6, 0x000000, {.periodX = 40, .periodY = 100, .octaves = 5, .grey = true}};
// Not set to grey, because burn() uses red and blue as separate displacements for x and y.
constexpr Look kTurbulence{3, -14, 0x800000, {.periodX = 120, .periodY = 200, .octaves = 5}};

// clang-format off
constexpr runtime::ColorMatrixFilter kHarden{{
    4, 0, 0, 0, -400,
    4, 0, 0, 0, -400,
    4, 0, 0, 0, -400,
    0, 0, 0, 1,    0}};
// Each output is worked out from red alone. Red at 100 gives 16 * 100 - 1024 = 576, which is
// clipped to full, while green gives 960 - 1024 = -64 and so stays at 0. Green sets in above 106
// and blue above 160, which takes brighter noise from red through yellow towards white.
constexpr runtime::ColorMatrixFilter kFlameColors{{
    16,  0, 0, 0, -1024,
    9.6, 0, 0, 0, -1024,
    6.4, 0, 0, 0, -1024,
    2.4, 0, 0, 0,     0}};
// clang-format on

}  // namespace

/// The layers and images that a burning fire needs.
struct FireEffect1::Furnace {
    Furnace(int width, int height)
        : clouds(width, height, kClouds),
          clouds2(width, height, kClouds2),
          dmfClouds(width, height, kTurbulence),
          displacement(width, height, 0xFF000000),
          output(std::make_shared<runtime::Image>(width, height, 0x00000000)) {
        // Done once, as it changes the noise itself. Red up to 100 becomes 0, and red from 164 on
        // becomes full, since 4 * 164 - 400 = 256.
        clouds.applyFilter(kHarden);
        clouds2.applyFilter(kHarden);
        const runtime::Rect area = output->picture()->bounds();
        // The gradient's box is twice as high as the picture, which puts its centre on the middle
        // of the bottom edge: at 480 by 300 the centre is at 240, 300.
        shade.graphics().fillRadialGradient(area, {0, 0, area.width, 2 * area.height}, {0xFFFFFF, 0}, {0x000000, 1});
    }

    void burn() {
        displacement.draw(dmfClouds);
        // The cloud brings its own filled background, so this draw covers the flames of the frame
        // before.
        output->draw(clouds);
        output->draw(clouds2, {}, runtime::BlendMode::Add);
        // The shade has to go on before the colours, which turn dark red values into transparency.
        output->draw(shade);
        output->applyFilter(kFlameColors);
        output->applyFilter(runtime::BlurFilter{.blurX = 3, .blurY = 10});
        output->applyFilter(runtime::DisplacementFilter{.map = displacement.picture(),
                                                        .channelX = ColorChannel::Red,
                                                        .channelY = ColorChannel::Blue,
                                                        .scaleX = 120,
                                                        .scaleY = 500});
        output->applyFilter(runtime::BlurFilter{.blurX = 2, .blurY = 2});
    }

    // These are drawn from but never put on the display list.
    ScrollingPerlinNoise clouds, clouds2, dmfClouds;
    runtime::Shape shade;
    runtime::Image displacement;
    std::shared_ptr<runtime::Image> output;
};

FireEffect1::FireEffect1(int width, int height, double x, double y)
    : furnace_(std::make_unique<Furnace>(width, height)) {
    const auto flames = std::make_shared<runtime::Bitmap>(furnace_->output);
    flames->setPosition({x, y});
    addChild(flames);
}

FireEffect1::~FireEffect1() = default;

void FireEffect1::step() { furnace_->burn(); }

void FireEffect1::cleanup() {
    // step() uses the furnace, so it must not run after this; the base class cuts the frame
    // connection next.
    furnace_.reset();
    SelfDrivenEffect::cleanup();
}

}  // namespace framework
