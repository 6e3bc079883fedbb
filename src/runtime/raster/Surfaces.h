#pragma once

#include <SDL.h>

#include <memory>

#include "runtime/display/Pixels.h"

namespace runtime {

/// Frees what SDL has made.
struct SdlFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};

template <class Thing>
using SdlOwned = std::unique_ptr<Thing, SdlFree>;

/// A copy of a surface of any format; empty when it cannot be converted.
Pixels pixelsOf(SDL_Surface& surface);
/// A surface that shares the pixels' memory.
SdlOwned<SDL_Surface> surfaceOver(Pixels& pixels);

}  // namespace runtime
