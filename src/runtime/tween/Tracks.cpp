/*
 * Turns a tween's options into closures that write to its target. Each closure captures the
 * starting state when it is built and computes its value from that state and the share alone, not
 * from the step before, so shares may come in any order, repeat or run backwards. `makeTracks()`
 * therefore has to be called at the moment the tween really starts. The order in which it adds
 * tracks matters where several write the same property, because the later one wins.
 */
#include "runtime/tween/Tracks.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Numbers.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/raster/PixelMath.h"

namespace runtime {
namespace {

/// A value without an end stays where it began.
double between(double from, std::optional<double> to, double share) { return to ? std::lerp(from, *to, share) : from; }

template <class Kind>
std::optional<Kind> filterOf(const DisplayObject& object) {
    // Gives a copy of the first filter of this kind, so a track's start value does not change when
    // the object's list is replaced.
    for (const Filter& filter : object.filters()) {
        if (const auto* found = std::get_if<Kind>(&filter)) return *found;
    }
    return std::nullopt;
}

/// Replaces, adds or (given nothing) removes the object's filter of one kind.
template <class Kind>
void putFilter(DisplayObject& object, const std::optional<Kind>& filter) {
    Filters filters = object.filters();
    auto place = std::ranges::find_if(filters, [](const Filter& each) { return std::holds_alternative<Kind>(each); });
    // `erase` returns the position after the removed filter, so the new one goes in where the old
    // one was and the order of the others is kept. Where none was found, `place` is the end and
    // the filter is appended.
    if (place != filters.end()) place = filters.erase(place);
    if (filter) filters.insert(place, *filter);
    object.setFilters(std::move(filters));
}

Track glowTrack(DisplayObject& object, const GlowTween& to) {
    constexpr GlowFilter kNoGlow{0xFFFFFF, 0, 0, 0, 1, FilterQuality::Medium};
    // The start is read once, here. Later calls build the glow from it and not from the object, so
    // it does not matter that an earlier call replaced the filter.
    return [&object, to, from = filterOf<GlowFilter>(object).value_or(kNoGlow)](double share) {
        GlowFilter glow = from;
        glow.color = pixel::mixed(from.color, to.color.value_or(from.color), pixel::level(share));
        glow.alpha = between(from.alpha, to.alpha, share);
        glow.blurX = between(from.blurX, to.blurX, share);
        glow.blurY = between(from.blurY, to.blurY, share);
        glow.strength = between(from.strength, to.strength, share);
        // Removal needs a share of exactly 1, which `Tweens::Tween::complete()` passes without
        // easing. A yoyo that ends at 0 puts the starting glow back instead.
        putFilter(object, to.remove && share == 1 ? std::nullopt : std::optional(glow));
    };
}

Track blurTrack(DisplayObject& object, const BlurTween& to) {
    constexpr BlurFilter kNoBlur{0, 0, FilterQuality::Medium};
    return [&object, to, from = filterOf<BlurFilter>(object).value_or(kNoBlur)](double share) {
        // Only the two blurs move; the quality stays that of the filter found at the start, or
        // Medium for a new one.
        putFilter<BlurFilter>(object, BlurFilter{between(from.blurX, to.blurX, share),
                                                 between(from.blurY, to.blurY, share), from.quality});
    };
}

Track colorMatrixTrack(DisplayObject& object, const ColorMatrixTween& wanted) {
    ColorMatrixFilter to;
    // The effects are chained in a fixed order, threshold, then colorize, then brightness,
    // whatever order the caller wrote them in.
    if (wanted.threshold) to = to.then(ColorMatrixFilter::threshold(*wanted.threshold));
    if (wanted.colorize) to = to.then(ColorMatrixFilter::colorize(*wanted.colorize, wanted.amount));
    if (wanted.brightness) to = to.then(ColorMatrixFilter::brightness(*wanted.brightness));
    return [&object, to, from = filterOf<ColorMatrixFilter>(object).value_or(ColorMatrixFilter{})](double share) {
        ColorMatrixFilter colors;
        for (std::size_t i = 0; i < colors.matrix.size(); ++i) {
            // The matrices are mixed entry by entry: one that goes from 1 to 0 stands at 0.5
            // halfway.
            colors.matrix[i] = between(from.matrix[i], to.matrix[i], share);
        }
        // A mix without effect takes the filter off, so a tween back to normal leaves none behind.
        putFilter(object, hasEffect(colors) ? std::optional(colors) : std::nullopt);
    };
}

Track centredScaleTrack(DisplayObject& object, const CentredScaleTween& to) {
    const Point centre = object.localBounds().centre();
    const Point from{object.scaleX(), object.scaleY()};
    // `anchor` is where the centre of the bounds lies in the parent's coordinates at the start,
    // and each call brings it back there.
    return [&object, to, centre, from, anchor = object.matrix().apply(centre)](double share) {
        object.setScaleX(between(from.x, to.scaleX, share));
        object.setScaleY(between(from.y, to.scaleY, share));
        // The scales must be set first, as the matrix has to show how far they moved the centre.
        // With a position of 100, a local centre of 20 and a scale going from 1 to 2, the anchor
        // is 120; the centre would land at 140, so the position becomes 80.
        object.setPosition(object.position() + anchor - object.matrix().apply(centre));
    };
}

/// A Catmull-Rom spline from the target's position through the points, each stretch taking the same share.
Track curveTrack(Tweenable& target, std::vector<Point> points) {
    // With the present position in front, one given point is enough for a stretch. An empty list
    // would leave the clamp below without a valid range, so the caller must not pass one.
    points.insert(points.begin(), {target.tweenValue(TweenProperty::X), target.tweenValue(TweenProperty::Y)});
    return [&target, points = std::move(points)](double share) {
        const int last = static_cast<int>(points.size()) - 1;
        // At share 1 with three given points, `last` is 3 and the stretch is held at 2, which
        // makes t 1 and the place the final point. Shares outside 0 to 1 extend the first or last
        // stretch.
        const int stretch = std::clamp(toInt(share * last), 0, last - 1);
        const double t = share * last - stretch;
        // Beyond either end the end point itself stands in for the missing neighbour.
        const auto at = [&](int offset) { return points[std::clamp(stretch + offset, 0, last)]; };
        const double eased = t * t * (3 - 2 * t);
        // The first two terms blend the stretch's ends; the others add the slopes there, each half
        // the difference between the neighbours on both sides. Adjoining stretches share that
        // slope, so the curve has no kink, and at t = 0 and t = 1 the slope terms vanish, so it
        // passes through the points.
        const Point place = at(0) * (1 - eased) + at(1) * eased + (at(1) - at(-1)) * (t * (1 - t) * (1 - t) / 2) -
                            (at(2) - at(0)) * (t * t * (1 - t) / 2);
        target.setTweenValue(TweenProperty::X, place.x);
        target.setTweenValue(TweenProperty::Y, place.y);
    };
}

}  // namespace

std::vector<Track> makeTracks(Tweenable& target, const TweenOptions& options) {
    std::vector<Track> tracks;
    const auto addNumber = [&](TweenProperty property, const std::optional<double>& to) {
        if (!to) return;
        tracks.push_back([&target, property, to, from = target.tweenValue(property)](double share) {
            target.setTweenValue(property, between(from, to, share));
        });
    };
    addNumber(TweenProperty::X, options.x);
    addNumber(TweenProperty::Y, options.y);
    addNumber(TweenProperty::Alpha, options.alpha);
    addNumber(TweenProperty::ScaleX, options.scaleX);
    addNumber(TweenProperty::ScaleY, options.scaleY);
    addNumber(TweenProperty::Rotation, options.rotation);
    addNumber(TweenProperty::RotationY, options.rotationY);
    addNumber(TweenProperty::Frame, options.frame);
    addNumber(TweenProperty::Value, options.value);
    // Added after X and Y, so the curve decides the position when both are given.
    if (!options.bezierThrough.empty()) tracks.push_back(curveTrack(target, options.bezierThrough));

    // The remaining options need a display object; for other targets they are passed over.
    if (auto* object = dynamic_cast<DisplayObject*>(&target)) {
        if (options.glowFilter) tracks.push_back(glowTrack(*object, *options.glowFilter));
        if (options.blurFilter) tracks.push_back(blurTrack(*object, *options.blurFilter));
        if (options.colorMatrixFilter) tracks.push_back(colorMatrixTrack(*object, *options.colorMatrixFilter));
        // Last, because it corrects the position after the other tracks have written theirs.
        if (options.transformAroundCenter) tracks.push_back(centredScaleTrack(*object, *options.transformAroundCenter));
    }
    return tracks;
}

}  // namespace runtime
