#pragma once

#include <SDL.h>

namespace paw::test {

// A software renderer on a picture in memory, so a test needs no display.
struct MemoryScreen {
    MemoryScreen(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr) {}
    ~MemoryScreen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    MemoryScreen(const MemoryScreen&) = delete;
    MemoryScreen& operator=(const MemoryScreen&) = delete;

    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

} // namespace paw::test
