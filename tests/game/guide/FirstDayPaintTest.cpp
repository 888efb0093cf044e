#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/game/guide/MemoryScreen.hpp"

#include "engine/objects/World.hpp"
#include "platform/device/Clock.hpp"
#include "platform/window/Screenshot.hpp"
#include "platform/window/SdlRenderer.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

namespace paw::test {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::optional<platform::Screenshot> paintOf(platform::SdlRenderer& painter, SDL_Renderer* renderer,
                                            engine::World& world, bool skipping) {
    painter.setSkipping(skipping);
    painter.paint(world);
    return platform::Screenshot::capture(renderer);
}

// The first day at the gift box, the named pet, the kitchen's drinks, the memories and Zaru's
// farewell: each painted with the draws that cannot show left out is the same picture, byte for
// byte, as painted with every draw; and over the day the skips leave something out.
TEST(FirstDayPaint, LeavingOutWhatCannotShowKeepsEveryPixel) {
    MemoryScreen screen(kWidth, kHeight);
    ASSERT_NE(screen.renderer, nullptr) << SDL_GetError();
    ScriptedRun run{firstDayScript(), platform::Clock::parseUtc(firstDayClock)};
    run.setScreenSize(kWidth, kHeight);
    platform::SdlRenderer painter(screen.renderer, PAW_SOURCE_ASSETS);
    size_t skipped = 0;
    for (double at : {60.0, 76.0, 220.0, 290.0, 381.0}) {
        run.runUntil(at);
        // Twice in full first: a picture keeps its copy at a size from its second draw at that size.
        ASSERT_TRUE(paintOf(painter, screen.renderer, run.world(), false));
        const auto every = paintOf(painter, screen.renderer, run.world(), false);
        const auto shown = paintOf(painter, screen.renderer, run.world(), true);
        skipped += painter.skippedDraws();
        ASSERT_TRUE(every && shown);
        EXPECT_EQ(std::memcmp(every->rgba(), shown->rgba(), 4 * size_t(kWidth) * kHeight), 0)
            << "at " << at << " s in " << run.world().activeSceneName();
    }
    EXPECT_GT(skipped, 0u);
}

bool samePixels(const platform::Screenshot& a, const platform::Screenshot& b) {
    return std::memcmp(a.rgba(), b.rgba(), 4 * size_t(kWidth) * kHeight) == 0;
}

// The same checkpoints frame after frame as the game plays on (the pet's video, Zaru, the coins):
// a frame that takes what stayed the same from its kept picture is the frame drawn in full, byte
// for byte; and over the day the kept picture serves frames.
TEST(FirstDayPaint, KeepingWhatStayedTheSameKeepsEveryPixel) {
    MemoryScreen keptScreen(kWidth, kHeight), fullScreen(kWidth, kHeight);
    ASSERT_NE(keptScreen.renderer, nullptr) << SDL_GetError();
    ASSERT_NE(fullScreen.renderer, nullptr) << SDL_GetError();
    ScriptedRun run{firstDayScript(), platform::Clock::parseUtc(firstDayClock)};
    run.setScreenSize(kWidth, kHeight);
    platform::SdlRenderer kept(keptScreen.renderer, PAW_SOURCE_ASSETS);
    platform::SdlRenderer full(fullScreen.renderer, PAW_SOURCE_ASSETS);
    full.setKeepingStill(false);
    size_t reused = 0;
    for (double at : {60.0, 76.0, 220.0, 290.0, 381.0}) {
        for (int frame = 0; frame < 8; ++frame) {
            run.runUntil(at + frame / 60.0);
            kept.paint(run.world());
            full.paint(run.world());
            reused += kept.stillDraws();
            const auto fromKept = platform::Screenshot::capture(keptScreen.renderer);
            const auto drawn = platform::Screenshot::capture(fullScreen.renderer);
            ASSERT_TRUE(fromKept && drawn);
            EXPECT_TRUE(samePixels(*fromKept, *drawn))
                << "at " << at << " s, frame " << frame << " in " << run.world().activeSceneName();
        }
    }
    EXPECT_GT(reused, 0u);
}

} // namespace
} // namespace paw::test
