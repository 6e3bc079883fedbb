#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/Timing.h"
#include "runtime/display/Stage.h"
#include "runtime/render/MemoryScreen.h"

namespace bench {

using runtime::Stage;

/// What frames are measured against: a translucent picture of the screen's size.
class BareCopy {
public:
    explicit BareCopy(SDL_Renderer& renderer)
        : renderer_(renderer),
          texture_(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, Stage::kWidth,
                                     Stage::kHeight),
                   SDL_DestroyTexture) {
        const std::vector<std::uint32_t> pixels(Stage::kWidth * Stage::kHeight, 0x80E5607F);
        SDL_UpdateTexture(texture_.get(), nullptr, pixels.data(), Stage::kWidth * sizeof pixels.front());
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    }

    void paint() {
        SDL_RenderCopy(&renderer_, texture_.get(), nullptr, nullptr);
        SDL_RenderFlush(&renderer_);
    }

private:
    SDL_Renderer& renderer_;
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture_;
};

/// Frames against bare copies on a screen of their own. The two take turns, so that both meet the same machine load.
class FrameRatio {
public:
    explicit FrameRatio(benchmark::State& state) : state_(state) {}

    /// Times one frame as the iteration's time, then a bare copy.
    void measure(const auto& frame) {
        const double cost = millisecondsOf(frame);
        state_.SetIterationTime(cost / 1000);
        frames_ += cost;
        copies_ += millisecondsOf([this] { bare_.paint(); });
        ++count_;
    }

    /// Sets the counters "bare_copy_ms" and "ratio".
    void report() const {
        state_.counters["bare_copy_ms"] = copies_ / count_;
        state_.counters["ratio"] = frames_ / copies_;
    }

private:
    benchmark::State& state_;
    runtime::MemoryScreen screen_;
    BareCopy bare_{screen_.sdlRenderer()};
    double frames_ = 0;
    double copies_ = 0;
    int count_ = 0;
};

}  // namespace bench
