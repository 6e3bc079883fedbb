#pragma once

#include <memory>

#include "runtime/display/Pixels.h"

struct SDL_Renderer;

namespace runtime {

/// A screen in memory, painted by the game's renderer in software: for screenshots, tests and benchmarks.
class MemoryScreen {
public:
    /// `scale` is its pixels to a design pixel.
    explicit MemoryScreen(double scale = 1);
    ~MemoryScreen();

    /// One frame of the stage, as the window would paint it. Returns whether anything had to be painted.
    bool paintStage();
    /// Paints the stage with every picture at its true size, and copies the result.
    Pixels capture();
    SDL_Renderer& sdlRenderer() const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace runtime
