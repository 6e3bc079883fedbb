#include "runtime/render/Renderer.h"

#include <array>
#include <utility>

#include "runtime/raster/PixelMath.h"
#include "runtime/raster/Placement.h"
#include "runtime/render/TextureCache.h"

namespace runtime {
namespace {

/// Smaller opaque parts are not worth a copy of their own.
constexpr int kLeastSolidArea = 4096;

SDL_Rect toSdl(const PixelBox& box) { return {box.left, box.top, box.width(), box.height()}; }

SDL_BlendMode toSdl(BlendMode blend) { return blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

SDL_Color colorOf(const Paint& paint) {
    const auto byte = [](pixel::Value value) { return static_cast<Uint8>(value); };
    return {byte(pixel::red(paint.tint)), byte(pixel::green(paint.tint)), byte(pixel::blue(paint.tint)),
            byte(pixel::level(paint.alpha))};
}

// Judges by the rounded level that SDL is given, so an alpha of 0.999, which becomes 255, counts
// as opaque.
bool hidesWhatIsBeneath(const Paint& paint) {
    return paint.blend == BlendMode::Normal && pixel::level(paint.alpha) == 255;
}

bool isSoftware(SDL_Renderer& renderer) {
    // Zeroed, so that a failed query reads as not software, for which whole frames are painted.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    return (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// These settings stay on the texture, which several strokes may share, so they are set anew before
// a draw.
void modulate(SDL_Texture* texture, SDL_Color color, SDL_BlendMode blend) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_SetTextureBlendMode(texture, blend);
}

/// Draws the mapped rectangle as two triangles, filled with the texture or, without one, the colour.
void drawQuad(SDL_Renderer& sdl, SDL_Texture* texture, const Rect& area, const Matrix& matrix, SDL_Color color) {
    // The corners serve twice: as shares of the area's width and height, and as texture
    // coordinates.
    constexpr std::array<SDL_FPoint, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};
    std::array<SDL_Vertex, kCorners.size()> vertices{};
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        const Point at = matrix.apply(Point{area.x + kCorners[i].x * area.width, area.y + kCorners[i].y * area.height});
        vertices[i] = {{static_cast<float>(at.x), static_cast<float>(at.y)}, color, kCorners[i]};
    }
    SDL_RenderGeometry(&sdl, texture, vertices.data(), vertices.size(), kTriangles.data(), kTriangles.size());
}

/// Holds a renderer inside a box for as long as it lives.
class ClipScope {
public:
    ClipScope(SDL_Renderer& sdl, const PixelBox& box) : sdl_(sdl) {
        const SDL_Rect clip = toSdl(box);
        SDL_RenderSetClipRect(&sdl_, &clip);
    }
    // Lifts the clip altogether instead of restoring an earlier one, so these scopes must not be
    // nested.
    ~ClipScope() { SDL_RenderSetClipRect(&sdl_, nullptr); }

private:
    SDL_Renderer& sdl_;
};

}  // namespace

/// A stroke that has to be painted.
struct Renderer::Job {
    // Points into shown_, and the texture belongs to the cache, so jobs have to be drawn before
    // the canvas is replaced or the cache is trimmed.
    const Stroke* stroke;
    Placement place;
    const Texture* texture = nullptr;

    bool pixelForPixel() const {
        return place.snapped && (!texture || (texture->columns == place.columns && texture->rows == place.rows));
    }
    /// Where it leaves nothing of what was there.
    PixelBox solid() const {
        // A stretched or turned picture has no edges that are sure to fall on whole pixels, so it
        // is never counted as hiding anything.
        if (!pixelForPixel() || !hidesWhatIsBeneath(stroke->paint)) return {};
        return texture ? texture->solid.moved(place.box.left, place.box.top).intersection(place.visible)
                       : place.visible;
    }
};

Renderer::Renderer(SDL_Renderer& target)
    : sdl_(target), software_(isSoftware(target)), textures_(std::make_unique<TextureCache>(target)) {}

Renderer::~Renderer() = default;

void Renderer::forgetTextures() {
    textures_->clear();
    // Otherwise an unchanged canvas would count as already painted and nothing would be drawn
    // again.
    invalidate();
}

bool Renderer::paint(Canvas canvas, const Matrix& toPixels) {
    PixelBox whole;
    SDL_GetRendererOutputSize(&sdl_, &whole.right, &whole.bottom);
    // The exchange stands first so that target_ is updated whatever the matrices say.
    const bool sameView = std::exchange(target_, whole) == whole && toPixels_ == toPixels;
    toPixels_ = toPixels;
    if (!sameView) textures_->fitBudgetsTo(whole);
    PixelBox part = sameView ? changedPart(canvas).united(stretched_) : whole;
    shown_ = std::move(canvas);
    stretched_ = {};
    if (part.empty()) return false;
    // Only the software renderer keeps its pixels from one frame to the next.
    if (!software_) part = whole;

    const std::vector<Job> jobs = plan(part);
    // Jobs are listed from the top down, so the last one is the lowest. If it covers the part with
    // opaque pixels, the black beneath would be wasted work.
    if (jobs.empty() || !jobs.back().solid().covers(part)) {
        const SDL_Rect bars = toSdl(part);
        SDL_SetRenderDrawBlendMode(&sdl_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(&sdl_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(&sdl_, &bars);
    }
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) {
        if (!job->texture) {
            fill(*job);
        } else if (job->pixelForPixel()) {
            copy(*job);
        } else {
            stretch(*job);
        }
    }
    // SDL may queue draws. They are carried out here, before the cache drops textures and before a
    // MemoryScreen reads its surface.
    SDL_RenderFlush(&sdl_);
    textures_->endFrame();
    return true;
}

// What the two lists share at their start and at their end has not changed; nor has what is alike place by place.
PixelBox Renderer::changedPart(const Canvas& next) const {
    std::span<const Stroke> before = shown_.strokes();
    std::span<const Stroke> after = next.strokes();
    // Going from A B C to A X B C, this strips B and C from both lists. The loop below then finds
    // A alike and X new, so just the place of X is painted.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    PixelBox changed;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i]) continue;
        // A stroke that moved counts at its old place as well, where what lies beneath must show
        // again.
        for (const auto strokes : {before, after}) {
            if (i < strokes.size()) changed = changed.united(Placement(strokes[i], toPixels_, target_).visible);
        }
    }
    return changed;
}

// From the top down, so that what is hidden is never even rasterised.
std::vector<Renderer::Job> Renderer::plan(const PixelBox& part) {
    std::vector<Job> jobs;
    PixelBox largestSolid;
    for (auto stroke = shown_.strokes().rbegin(); stroke != shown_.strokes().rend(); ++stroke) {
        Job job{&*stroke, Placement(*stroke, toPixels_, part)};
        // Compares with the one largest opaque box found above and not with the union of several,
        // so a hidden stroke may still be painted but a visible one is not dropped.
        if (job.place.visible.empty() || largestSolid.covers(job.place.visible)) continue;
        if (stroke->picture) {
            job.texture = &textures_->texture(stroke->picture, job.place.columns, job.place.rows);
            if (job.texture->columns != job.place.columns || job.texture->rows != job.place.rows) {
                stretched_ = stretched_.united(job.place.visible);
            }
            // There is no handle when the picture is wholly clear or its texture could not be
            // made.
            if (!job.texture->handle) continue;
        }
        const PixelBox solid = job.solid();
        if (solid.size() > largestSolid.size()) largestSolid = solid;
        jobs.push_back(job);
    }
    return jobs;
}

void Renderer::fill(const Job& job) {
    const Paint& paint = job.stroke->paint;
    const SDL_Color color = colorOf(paint);
    SDL_SetRenderDrawBlendMode(&sdl_, hidesWhatIsBeneath(paint) ? SDL_BLENDMODE_NONE : toSdl(paint.blend));
    // A snapped fill is exactly its box, so the visible part can be filled directly. Otherwise the
    // shape is drawn whole and clipped.
    if (job.place.snapped) {
        const SDL_Rect area = toSdl(job.place.visible);
        SDL_SetRenderDrawColor(&sdl_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(&sdl_, &area);
    } else {
        const ClipScope clip(sdl_, job.place.visible);
        drawQuad(sdl_, nullptr, job.stroke->area, job.place.matrix, color);
    }
}

void Renderer::copy(const Job& job) {
    SDL_Texture* handle = job.texture->handle.get();
    // The texture holds just the ink, without the clear margins. With the box at 100 and ink from
    // 10, the texture's column 0 lies at 110, and a part that starts at 130 is read from column
    // 20.
    const PixelBox ink = job.texture->ink.moved(job.place.box.left, job.place.box.top);
    const PixelBox all = ink.intersection(job.place.visible);
    const auto copyPart = [&](const PixelBox& box) {
        if (box.empty()) return;
        const SDL_Rect from = toSdl(box.moved(-ink.left, -ink.top));
        const SDL_Rect to = toSdl(box);
        SDL_RenderCopy(&sdl_, handle, &from, &to);
    };

    const PixelBox solid = job.solid();
    modulate(handle, colorOf(job.stroke->paint), toSdl(job.stroke->paint.blend));
    if (!software_ || solid.size() < kLeastSolidArea) {
        copyPart(all);
        return;
    }
    // Four blended strips surround the opaque middle. For a picture of 100 by 80 with a solid part
    // from 5 to 95 and 5 to 75, they are 100 by 5 above and below and 5 by 70 on either side,
    // which leaves 90 by 70 to copy unblended. Strips without area are skipped.
    copyPart({all.left, all.top, all.right, solid.top});
    copyPart({all.left, solid.top, solid.left, solid.bottom});
    copyPart({solid.right, solid.top, all.right, solid.bottom});
    copyPart({all.left, solid.bottom, all.right, all.bottom});
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
    copyPart(solid);
}

void Renderer::stretch(const Job& job) {
    const Texture& texture = *job.texture;
    const Paint& paint = job.stroke->paint;
    const Rect raster = PixelBox{0, 0, texture.columns, texture.rows}.area();
    const Matrix toPixels = job.place.snapped ? Matrix::fitting(raster, job.place.box.area())
                                              : Matrix::fitting(raster, job.stroke->area).then(job.place.matrix);
    const ClipScope clip(sdl_, job.place.visible);
    SDL_SetTextureScaleMode(texture.handle.get(), smoothing_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (job.place.snapped) {
        const SDL_Rect to = toSdl(PixelBox::nearest(toPixels.apply(texture.ink.area())));
        modulate(texture.handle.get(), colorOf(paint), toSdl(paint.blend));
        SDL_RenderCopy(&sdl_, texture.handle.get(), nullptr, &to);
    } else {
        modulate(texture.handle.get(), colorOf(Paint()), toSdl(paint.blend));
        // For geometry SDL takes tint and alpha from the vertices, so the paint is passed here and
        // not set on the texture.
        drawQuad(sdl_, texture.handle.get(), texture.ink.area(), toPixels, colorOf(paint));
    }
}

}  // namespace runtime
