#pragma once

#include <optional>
#include <vector>

#include "runtime/display/Picture.h"

namespace runtime {

enum class BlendMode { Normal, Add };

/// Where and how something is drawn.
struct Paint {
    /// From the drawn thing's own coordinates to the canvas's.
    Matrix matrix;
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;
    /// Multiplies the colours.
    Rgb tint = 0xFFFFFF;
    /// Nothing is drawn outside this part of the canvas.
    std::optional<Rect> clip;

    bool operator==(const Paint&) const = default;
    /// The paint of something placed by `local` inside what this paint draws.
    Paint nested(const Matrix& local, double localAlpha = 1) const;
    /// This paint, held inside a rectangle of the drawn thing's own coordinates.
    Paint clipped(const Rect& area) const;
};

/// One step of a drawing: a picture, or a rectangle filled with the paint's tint.
struct Stroke {
    PictureRef picture;
    Rect area;
    Paint paint;

    bool operator==(const Stroke&) const = default;
    /// The part of the canvas that it can touch.
    Rect extent() const;
};

/// What everything draws on. It only lists the strokes, which is cheap: the renderer compares the list with the one on
/// the screen and paints when they differ, so nothing ever has to announce that it has changed.
class Canvas {
public:
    void draw(PictureRef picture, const Paint& paint);
    void fill(const Rect& area, Rgb color, const Paint& paint);

    bool operator==(const Canvas&) const = default;
    const std::vector<Stroke>& strokes() const { return strokes_; }
    Rect extent() const;
    /// The part `bounds` of what has been drawn so far, as a picture that is sharp at any size.
    PictureRef toPicture(const Rect& bounds) const;

private:
    void add(Stroke stroke);

    std::vector<Stroke> strokes_;
};

}  // namespace runtime
