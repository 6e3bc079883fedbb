#pragma once

#include <memory>
#include <string>

#include "runtime/core/Bytes.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Pixels.h"

namespace runtime {

class Picture;
using PictureRef = std::shared_ptr<const Picture>;

/// Something to draw that never changes: an image file, a block of text, a snapshot. It becomes pixels only when it is
/// first seen, at the size it has on the screen, and the renderer caches those by the picture's identity: so keep and
/// share a picture rather than making it again.
class Picture {
public:
    /// An image file that is decoded when needed and fills `bounds`, whatever its own resolution. `owner` keeps `file`
    /// alive. A damaged file is reported under `name` and shows nothing.
    static PictureRef encoded(std::string name, std::shared_ptr<const void> owner, ByteView file, Rect bounds);
    /// An image file with `density` pixels to a design pixel; null when it is no image.
    static PictureRef fromFile(std::string name, Bytes file, double density = 1);
    static PictureRef fromPixels(Pixels pixels, double density = 1);
    /// The part `area` of another picture, such as one region of an atlas, with its corner at (0, 0).
    static PictureRef region(PictureRef whole, Rect area);

    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    virtual ~Picture() = default;

    /// What it covers, in design pixels.
    const Rect& bounds() const { return bounds_; }
    double width() const { return bounds_.width; }
    double height() const { return bounds_.height; }

    /// Its bounds as so many pixels.
    virtual Pixels rasterize(int columns, int rows) const = 0;
    /// The most pixels to a design pixel that still add detail; 0 when it is sharp at any size.
    virtual double density() const { return 0; }

protected:
    explicit Picture(Rect bounds) : bounds_(bounds) {}

private:
    Rect bounds_;
};

}  // namespace runtime
