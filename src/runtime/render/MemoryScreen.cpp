/*
 * Runs the ordinary Renderer on an SDL software renderer that draws into a surface, which
 * capture() then reads back.
 */
#include "runtime/render/MemoryScreen.h"

#include <stdexcept>

#include "runtime/display/Stage.h"
#include "runtime/raster/Surfaces.h"
#include "runtime/render/Renderer.h"

namespace runtime {
namespace {

// Takes a null surface too, so that a failure to make either one ends in the same exception.
SDL_Renderer* softwareRenderer(SDL_Surface* surface) {
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) throw std::runtime_error(std::string("cannot make a screen in memory: ") + SDL_GetError());
    return renderer;
}

}  // namespace

// The order of the members matters: the box sizes the surface, the surface carries the SDL
// renderer, and that one serves the Renderer. They are destroyed in reverse.
struct MemoryScreen::Parts {
    PixelBox box;
    SdlOwned<SDL_Surface> surface{
        SDL_CreateRGBSurfaceWithFormat(0, box.width(), box.height(), 32, SDL_PIXELFORMAT_RGB888)};
    SdlOwned<SDL_Renderer> sdl{softwareRenderer(surface.get())};
    Renderer renderer{*sdl};
};

MemoryScreen::MemoryScreen(double scale)
    : parts_(new Parts{PixelBox::nearest(Matrix::scaling(scale, scale).apply(Stage::instance().shownArea()))}) {}

MemoryScreen::~MemoryScreen() = default;

bool MemoryScreen::paintStage() {
    const Stage& stage = Stage::instance();
    return parts_->renderer.paint(stage.drawAll(), Matrix::fitting(stage.shownArea(), parts_->box.area()));
}

Pixels MemoryScreen::capture() {
    paintStage();
    if (parts_->renderer.provisional()) paintStage();
    return pixelsOf(*parts_->surface);
}

SDL_Renderer& MemoryScreen::sdlRenderer() const { return *parts_->sdl; }

}  // namespace runtime
