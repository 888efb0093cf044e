// The photos: a memory's 1920 x 1080 JPEG decoded into the picture its sprite shows, and one
// frame of the screen read back from the renderer and written as the PNG the player keeps, and
// the read-back alone; and the photo's copies as the game picks it up.
#include "bench/BenchScreen.hpp"
#include "platform/window/FramePixels.hpp"
#include "platform/window/PictureSprites.hpp"
#include "platform/window/Screenshot.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using paw::platform::FramePixels;
using paw::platform::PictureSprites;
using paw::platform::Screenshot;

void BM_DecodeMemoryPhotoIntoSprite(benchmark::State& state) {
    const std::filesystem::path photo =
        std::filesystem::path(PAW_SOURCE_ASSETS) / "Memories" / "border12.jpg";
    PictureSprites pictures;
    for (auto _ : state) {
        std::string error;
        auto decoded = Screenshot::load(photo, error);
        if (!decoded) {
            state.SkipWithError(error.c_str());
            return;
        }
        pictures.put("picture:memoryPhoto", std::move(*decoded));
        benchmark::DoNotOptimize(pictures.find("picture:memoryPhoto"));
    }
}
BENCHMARK(BM_DecodeMemoryPhotoIntoSprite)->Unit(benchmark::kMillisecond);

// A photo of the screen picked up as the game takes it: kept, shown by its sprite and handed to the
// writer of the file it shares, each its own copy of the picture.
void BM_PickUpPhoto(benchmark::State& state) {
    const Screenshot answer = Screenshot::filled(1280, 720, {90, 140, 200, 255});
    PictureSprites pictures;
    for (auto _ : state) {
        const Screenshot captured = answer;
        pictures.put("picture:photo", captured);
        const Screenshot written = captured;
        benchmark::DoNotOptimize(written.rgba());
    }
}
BENCHMARK(BM_PickUpPhoto)->Unit(benchmark::kMillisecond);

// The pixels of a window on a desktop of 24-bit colour, which the photo's RGBA is converted from.
constexpr Uint32 kWindowFormat = SDL_PIXELFORMAT_RGB888;

// A room-like frame: a wall, a floor and a few panels.
void drawRoom(SDL_Renderer* renderer, int width, int height) {
    SDL_SetRenderDrawColor(renderer, 235, 220, 190, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 160, 120, 80, 255);
    const SDL_Rect floor{0, height * 3 / 4, width, height / 4};
    SDL_RenderFillRect(renderer, &floor);
    for (int i = 0; i < 12; ++i) {
        SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(20 * i), 90, static_cast<Uint8>(200 - 15 * i),
                               255);
        const SDL_Rect panel{100 + width / 14 * i, 200 + 30 * (i % 4), width / 17, height / 4};
        SDL_RenderFillRect(renderer, &panel);
    }
}

// A software renderer holding the room of that size in the window's format; null, with the
// benchmark skipped, when SDL cannot make one.
SDL_Renderer* roomFrame(benchmark::State& state, SDL_Surface*& target, int width, int height) {
    target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kWindowFormat);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return nullptr;
    }
    drawRoom(renderer, width, height);
    return renderer;
}

void BM_CaptureFrameAndWritePng(benchmark::State& state) {
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = roomFrame(state, target, 1920, 1080);
    if (!renderer) return;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "pawville-photo-bench.png";
    for (auto _ : state) {
        auto shot = Screenshot::capture(renderer);
        if (!shot || !shot->savePng(file)) {
            state.SkipWithError("cannot capture or write the frame");
            break;
        }
    }
    std::filesystem::remove(file);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_CaptureFrameAndWritePng)->Unit(benchmark::kMillisecond);

// A photo's frame read back from the window (1280 x 720, as the window draws it with SDL's software
// renderer), against a frame's budget of 16.7 ms: read as RGBA at once, as the game thread did.
void BM_ReadFrameBackAsRgba(benchmark::State& state) {
    // As the window draws it on a desktop without a graphics card.
    paw::bench::BenchScreen screen(state, 1280, 720);
    SDL_Renderer* renderer = screen.renderer();
    if (!renderer) return;
    drawRoom(renderer, 1280, 720);
    for (auto _ : state) {
        auto shot = Screenshot::capture(renderer);
        if (!shot) {
            state.SkipWithError("cannot read the frame back");
            break;
        }
        benchmark::DoNotOptimize(shot->rgba());
    }
}
BENCHMARK(BM_ReadFrameBackAsRgba)->Unit(benchmark::kMillisecond);

// What the game thread does now: the frame copied in the window's own format, the copy handed on.
void BM_ReadFrameBackAsItIs(benchmark::State& state) {
    // As the window draws it on a desktop without a graphics card.
    paw::bench::BenchScreen screen(state, 1280, 720);
    SDL_Renderer* renderer = screen.renderer();
    if (!renderer) return;
    drawRoom(renderer, 1280, 720);
    for (auto _ : state) {
        auto frame = FramePixels::read(renderer);
        if (!frame) {
            state.SkipWithError("cannot read the frame back");
            break;
        }
        benchmark::DoNotOptimize(&*frame);
    }
}
BENCHMARK(BM_ReadFrameBackAsItIs)->Unit(benchmark::kMillisecond);

} // namespace
