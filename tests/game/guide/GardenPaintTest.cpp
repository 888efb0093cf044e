#include "tests/game/guide/MemoryScreen.hpp"
#include "tests/support/ReturningPlayer.hpp"
#include "tests/support/ScriptedRun.hpp"

#include "app/HeadlessRunner.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "platform/device/Clock.hpp"
#include "platform/window/Screenshot.hpp"
#include "platform/window/SdlRenderer.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace paw::test {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The garden of a returning player, frame after frame from the room before it, through the switch,
// and as its butterflies fly over the flowers and under the hub's buttons: each frame taken from
// the kept picture with its patches drawn again is the frame drawn in full, byte for byte, and
// most frames come from the kept picture.
TEST(GardenPaint, ButterfliesPassingUnderTheButtonsKeepEveryPixel) {
    MemoryScreen keptScreen(kWidth, kHeight), fullScreen(kWidth, kHeight);
    ASSERT_NE(keptScreen.renderer, nullptr) << SDL_GetError();
    ASSERT_NE(fullScreen.renderer, nullptr) << SDL_GetError();
    // The rooms to the right, one by one, up to the garden.
    std::string script;
    for (int i = 0; i < 6; ++i)
        script += "at " + std::to_string(18 + 1.5 * i) + " tap right\n";
    ScriptedRun run{script, platform::Clock::parseUtc("2026-12-29T10:00:00Z")};
    answerTheGate(run.preferences(), 30);
    run.pastTheTutorial();
    run.setScreenSize(kWidth, kHeight);
    // From the room before it, so the kept picture goes through the switch.
    run.runUntil(24);
    platform::SdlRenderer kept(keptScreen.renderer, PAW_SOURCE_ASSETS);
    platform::SdlRenderer full(fullScreen.renderer, PAW_SOURCE_ASSETS);
    full.setKeepingStill(false);
    constexpr int kFrames = 480;
    int reused = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        run.runner().frame();
        kept.paint(run.world());
        full.paint(run.world());
        reused += kept.stillDraws() > 0;
        const auto fromKept = platform::Screenshot::capture(keptScreen.renderer);
        const auto drawn = platform::Screenshot::capture(fullScreen.renderer);
        ASSERT_TRUE(fromKept && drawn);
        ASSERT_EQ(std::memcmp(fromKept->rgba(), drawn->rgba(), 4 * size_t(kWidth) * kHeight), 0) << "frame " << frame;
    }
    const auto* rooms = run.world().find(SwitchHousesLogic::objectName)->getComponent<SwitchHousesLogic>();
    EXPECT_EQ(rooms->getHousePosition(), SwitchHousesLogic::roomCount) << "in the garden";
    EXPECT_GT(reused, kFrames / 2);
}

} // namespace
} // namespace paw::test
