#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace paw::bench {

// A window of the dummy driver drawn by SDL's software renderer, as a desktop without a display
// would open it; the benchmark is skipped when SDL cannot make one.
class BenchScreen {
public:
    BenchScreen(benchmark::State& state, int width, int height) {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        window_ = SDL_CreateWindow("bench", 0, 0, width, height, 0);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (!renderer_) state.SkipWithError(SDL_GetError());
    }
    ~BenchScreen() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    BenchScreen(const BenchScreen&) = delete;
    BenchScreen& operator=(const BenchScreen&) = delete;
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace paw::bench
