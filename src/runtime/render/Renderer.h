#pragma once

#include <memory>

#include "runtime/display/Canvas.h"
#include "runtime/raster/PixelBox.h"

struct SDL_Renderer;

namespace runtime {

class TextureCache;

/// Paints canvases on an SDL renderer, from cached textures and only when they differ from the one before.
///
/// For the software renderer it paints just the part that has changed, skips what an opaque picture hides, and copies
/// opaque pixels without blending.
class Renderer {
public:
    /// The target must outlive it.
    explicit Renderer(SDL_Renderer& target);
    ~Renderer();

    /// Paints the canvas, mapped onto the target by `toPixels`, over black. Returns whether there is anything new to
    /// present.
    bool paint(Canvas canvas, const Matrix& toPixels);
    /// Whether the last frame has stretched a picture for want of its true size, so that one more frame is due.
    bool provisional() const { return !stretched_.empty(); }
    /// Whether stretched and turned pictures are interpolated.
    void setSmoothing(bool smoothing) { smoothing_ = smoothing; }

    /// The next frame is painted whole, even if nothing has changed.
    void invalidate() { target_ = {}; }
    /// The device has lost the textures.
    void forgetTextures();

private:
    struct Job;

    PixelBox changedPart(const Canvas& next) const;
    std::vector<Job> plan(const PixelBox& part);
    void fill(const Job& job);
    void copy(const Job& job);
    void stretch(const Job& job);

    SDL_Renderer& sdl_;
    bool software_;
    bool smoothing_ = true;
    std::unique_ptr<TextureCache> textures_;
    Canvas shown_;
    Matrix toPixels_;
    PixelBox target_;
    PixelBox stretched_;
};

}  // namespace runtime
