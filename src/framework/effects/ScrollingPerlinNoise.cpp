/*
 * Draws noise into an image once and lays it over a filled rectangle; after that each frame merely
 * scrolls the image.
 */
#include "framework/effects/ScrollingPerlinNoise.h"

#include "runtime/core/Random.h"
#include "runtime/display/Bitmap.h"

namespace framework {
namespace {
// The last row takes alpha from red, so a pixel with red at 100 gets an alpha of 100 and lets the
// background through.
constexpr runtime::ColorMatrixFilter kRedAsAlpha{{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0}};
}  // namespace

ScrollingPerlinNoise::ScrollingPerlinNoise(int width, int height, const Look& look)
    : noise_(std::make_shared<runtime::Image>(width, height)), scrollX_(look.scrollX), scrollY_(look.scrollY) {
    runtime::Noise noise = look.noise;
    // Set on a copy, as the look is const and may serve several effects.
    noise.seed = runtime::randomBelow(0xFFFFFF);
    noise_->fillNoise(noise);
    noise_->applyFilter(kRedAsAlpha);
    graphics().fillRect(noise_->picture()->bounds(), look.background);
    addChild(std::make_shared<runtime::Bitmap>(noise_));
}

}  // namespace framework
