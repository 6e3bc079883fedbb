/*
 * Lays a text out once and paints it at a scroll position. The layout is made on first demand and
 * kept; sizes, scroll range and line origins come from it and from the given box. A picture holds
 * a share in its block and paints the glyphs, then the outline, then the scroll mark. Blocks must
 * be owned by a shared_ptr, since picture() calls shared_from_this().
 */
#include "runtime/text/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "runtime/raster/PixelBox.h"
#include "runtime/raster/PixelFilters.h"
#include "runtime/raster/PixelMath.h"
#include "runtime/text/Fonts.h"

namespace runtime {
namespace {

constexpr double kTolerance = 0.5;
constexpr double kSmallestSizeFactor = 0.5;
/// How far glyphs may stick out of the box.
constexpr double kOverhang = 2;
/// The mark beside the box that shows which part of a long text is in view.
constexpr double kThumbGap = 3;
constexpr double kThumbWidth = 3;
constexpr double kShortestThumb = 16;
constexpr double kThumbAlpha = 0.25;

void stamp(Pixels& target, const GlyphImage& image, Point pen, Rgb color, const PixelBox& clip) {
    const PixelBox box =
        PixelBox::of(image.pixels)
            .moved(toInt(std::floor(pen.x + 0.5)) + image.left, toInt(std::floor(pen.y + 0.5)) + image.top);
    const PixelBox visible = box.intersection(clip);
    for (int y = visible.top; y < visible.bottom; ++y) {
        for (int x = visible.left; x < visible.right; ++x) {
            pixel::Value value = image.pixels.at(x - box.left, y - box.top);
            if (value == 0) continue;
            // A plain glyph image serves as coverage: its alpha scales the run's colour. A
            // coloured one keeps its own pixels.
            if (!image.colored) value = pixel::scaled(pixel::kOpaque | color, pixel::alpha(value));
            target.row(y)[x] = pixel::over(value, target.at(x, y));
        }
    }
}

/// A text block at one scroll position.
class TextPicture : public Picture {
public:
    TextPicture(std::shared_ptr<const TextBlock> block, Point scroll)
        : Picture(boundsOf(*block)), block_(std::move(block)), scroll_(scroll) {}

    Pixels rasterize(int columns, int rows) const override {
        Pixels pixels(columns, rows);
        Matrix toPixels = Matrix::fitting(bounds(), pixels.area());
        // The raster's size is rounded up; the text keeps its true scale, and so shares its glyphs with other fields.
        if (std::abs(toPixels.a - toPixels.d) * std::min(width(), height()) <= 1) {
            // Bounds of 100 by 50 in a raster of 125 by 63 give scales of 1.25 and 1.26; 0.01
            // times 50 is within one pixel, so both become 1.25, from the longer side, where
            // rounding weighs least.
            const double scale = width() > height() ? toPixels.a : toPixels.d;
            toPixels = Matrix::translation(-bounds().x, -bounds().y).then(Matrix::scaling(scale, scale));
        }
        // A field may ask for an infinite scroll to mean the end; it is bounded here, where the
        // layout is needed anyway.
        const double scrollY = std::min(scroll_.y, block_->maxScroll());
        drawLines(pixels, toPixels, {scroll_.x, scrollY});
        const TextStyle& style = block_->style();
        if (style.outlineWidth > 0) applyOutline(pixels, style.outlineColor, style.outlineWidth * toPixels.d);
        if (block_->maxScroll() > 0) drawThumb(pixels, toPixels, scrollY);
        return pixels;
    }

private:
    static Rect boundsOf(const TextBlock& block) {
        const double margin = std::ceil(block.style().outlineWidth) + kOverhang;
        Rect bounds = Rect{0, 0, block.width(), block.height()}.roundedOut().inflated(margin, margin);
        // Room for the thumb is kept whether or not the text scrolls, so the bounds need no layout
        // when both sizes are given.
        bounds.width += kThumbGap + kThumbWidth;
        return bounds;
    }

    void drawLines(Pixels& pixels, const Matrix& toPixels, Point scroll) const {
        // Glyphs may stick out above and below only while nothing scrolls; otherwise slices of the
        // lines beyond the box would show at its edges.
        const Rect box =
            Rect{0, 0, block_->width(), block_->height()}.inflated(kOverhang, block_->maxScroll() > 0 ? 0 : kOverhang);
        const PixelBox clip = PixelBox::nearest(toPixels.apply(box)).intersection(PixelBox::of(pixels));
        const double glyphScale = std::min(toPixels.a, toPixels.d);
        for (const TextLayout::Line& line : block_->layout().lines) {
            const Point origin = block_->originOf(line) - scroll;
            if (origin.y + line.top + line.height < box.y || origin.y + line.top > box.bottom()) continue;
            for (const TextLayout::Glyph& glyph : line.glyphs) {
                if (!glyph.hasInk()) continue;
                stamp(pixels,
                      Fonts::instance().image(block_->style().font, glyph.bold, glyph.code, glyph.size * glyphScale),
                      toPixels.apply(origin + Point{glyph.x, line.baseline()}), glyph.color, clip);
            }
        }
    }

    void drawThumb(Pixels& pixels, const Matrix& toPixels, double scrollY) const {
        const double track = block_->height();
        // The thumb is to the track what the box is to the text: a box of 100 over 400 of text
        // gives 25, while over 1000 the 10 is raised to 16. Its place is found by dividing by
        // maxScroll(), so that must be above 0 here.
        const double length = std::min(track, std::max(kShortestThumb, track * track / block_->layout().height));
        const Rect thumb{block_->width() + kThumbGap, (track - length) * scrollY / block_->maxScroll(), kThumbWidth,
                         length};
        const PixelBox box = PixelBox::nearest(toPixels.apply(thumb)).intersection(PixelBox::of(pixels));
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) pixels.row(y)[x] = pixel::of(block_->style().color, kThumbAlpha);
        }
    }

    std::shared_ptr<const TextBlock> block_;
    Point scroll_;
};

}  // namespace

const TextLayout& TextBlock::layout() const {
    if (layout_) return *layout_;
    constexpr double kShrinkStep = 0.05;
    const auto runs = parseHtml(source_.html);
    const auto wrapWidth = source_.wordWrap ? source_.width : std::nullopt;
    // The factors tried are 1, 0.95, 0.9 and so on. The maximum makes the last one exactly the
    // smallest factor, so the comparison below ends the loop even if nothing fits.
    for (double factor = 1;; factor = std::max(kSmallestSizeFactor, factor - kShrinkStep)) {
        layout_ = TextLayout::of(runs, source_.style, wrapWidth, factor);
        const bool fits = !tooWide(*layout_) && !tooHigh(*layout_);
        if (fits || !source_.shrinkToFit || factor == kSmallestSizeFactor) return *layout_;
    }
}

bool TextBlock::tooWide(const TextLayout& layout) const {
    return source_.width && layout.width > *source_.width + kTolerance;
}

bool TextBlock::tooHigh(const TextLayout& layout) const {
    // Empty room around the letters may leave the box: below them, and for centred text above them
    // too. With a layout of 24, a slack of 2 and a box of 21, top-aligned text counts 22 against
    // 21.5 and scrolls, while centred text counts 20 and fits.
    const int spareSides = style().verticalAlign == VerticalAlign::Middle ? 2 : 1;
    return source_.height && layout.height - spareSides * layout.slack > *source_.height + kTolerance;
}

Point TextBlock::originOf(const TextLayout::Line& line) const {
    Point origin;
    const double spare = std::max(0.0, width() - line.width);
    if (style().align == TextAlign::Center) origin.x = spare / 2;
    if (style().align == TextAlign::Right) origin.x = spare;
    // Text that scrolls starts at the top, or its first lines could not be reached.
    if (style().verticalAlign == VerticalAlign::Middle && maxScroll() == 0) origin.y = (height() - layout().height) / 2;
    return origin;
}

PictureRef TextBlock::picture(Point scroll) const { return std::make_shared<TextPicture>(shared_from_this(), scroll); }

}  // namespace runtime
