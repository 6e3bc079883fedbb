/*
 * Scatters small coloured ellipses around the origin, then blurs and recolours them as a group. At
 * each step every spark loses a random part of its alpha and is removed once it falls below 0. The
 * effect cleans itself up when no spark is left or when its owner has faded it below 0.
 */
#include "framework/effects/FireLight.h"

#include "runtime/core/Random.h"
#include "runtime/display/Shape.h"

namespace framework {
namespace {

using runtime::randomBetween;

constexpr runtime::Rgb kSparkColors[] = {0xFFFF80, 0xFF8000, 0x800040, 0xFF8040};
constexpr double kSparkRadius = 2;
constexpr double kReach = 20;
constexpr double kFastestBurn = 0.3;

/// Deepens the sparks' colours.
// clang-format off
constexpr runtime::ColorMatrixFilter kHeat{{
     5.0876, -2.1397, -0.2879, 0, -150.63,
    -1.0836,  4.0315, -0.2879, 0, -150.63,
    -1.0836, -2.1397,  5.8833, 0, -150.63,
     0,       0,       0,      1,    0}};
// clang-format on

std::shared_ptr<runtime::Shape> makeSpark() {
    auto spark = std::make_shared<runtime::Shape>();
    const runtime::Rgb color = kSparkColors[runtime::randomBelow(std::size(kSparkColors))];
    // The centre lies at 2, 2, so scaling stretches a spark to the right and down from its
    // position; at a scale of 3 it is 12 wide.
    spark->graphics().fillCircle({kSparkRadius, kSparkRadius}, kSparkRadius, color);
    spark->setPosition({randomBetween(-kReach, kReach), randomBetween(-kReach, kReach)});
    spark->setScaleX(randomBetween(1, 3));
    spark->setScaleY(randomBetween(1, 3));
    return spark;
}

}  // namespace

FireLight::FireLight(int count) {
    for (int i = 0; i < count; ++i) addChild(makeSpark());
    // The filters sit on the whole cluster, so neighbouring sparks blur into each other.
    setFilters({runtime::BlurFilter{.blurX = 6, .blurY = 11, .quality = runtime::FilterQuality::High}, kHeat});
}

void FireLight::step() {
    for (const auto& spark : Children(children())) {
        // A spark that starts at an alpha of 1 is still there after three steps, as 1 - 3 * 0.3 =
        // 0.1.
        spark->setAlpha(spark->alpha() - randomBetween(0, kFastestBurn));
        if (spark->alpha() < 0) removeChild(*spark);
    }
    if (children().empty() || alpha() < 0) cleanup();
}

}  // namespace framework
