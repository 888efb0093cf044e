#include "tests/game/guide/FirstDayScript.hpp"
#include "tests/game/guide/MemoryScreen.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "platform/device/Clock.hpp"
#include "platform/video/FfmpegVideoPlayer.hpp"
#include "platform/window/Screenshot.hpp"
#include "platform/window/SdlRenderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

namespace paw::test {
namespace {

namespace pv = petvideo;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The pet's pixels: where the home painted with its video differs from the home without it.
std::vector<bool> petPixels(const platform::Screenshot& with, const platform::Screenshot& without) {
    std::vector<bool> pet(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pet[static_cast<size_t>(y) * kWidth + x] = with.pixel(x, y) != without.pixel(x, y);
    return pet;
}

// The most green cast a pet colour with none (its green at most its red or its blue) can show
// where its soft edge lets `room` through: the mix's green over the channel the pet's green does
// not pass is at most the room's. An olive outline over the teal sofa mixes to a green neither has.
int roomCast(std::array<uint8_t, 4> room) {
    const auto [r, g, b, a] = room;
    return std::max(0, g - std::min(r, b));
}

// The breed's video from the build, shown at a frame of the idle loop.
class PetVideo {
public:
    explicit PetVideo(int breed)
        : player_(std::filesystem::path(PAW_SOURCE_ASSETS) /
                  (breed == 0 ? std::filesystem::path("Video") / DogPlayLogic::firstBreedVideo
                              : std::filesystem::path("Served") / DogPlayLogic::secondBreedVideo)) {
        player_.seek(pv::frames(pv::SegmentId::mainloop, breed).start * double(pv::frameRateDenominator) /
                     pv::frameRateNumerator);
        ready_ = player_.waitForFrame(std::chrono::seconds(20));
        player_.tick(0);
    }
    bool ready() const { return ready_ && player_.rgba(); }
    platform::FfmpegVideoPlayer& player() { return player_; }

private:
    platform::FfmpegVideoPlayer player_;
    bool ready_ = false;
};

// The home of a player past the first day, idle, with each breed's video on its pet surface: the
// frame marker's rows under the buttons show the room alone, and the pet's edge carries no green
// from the screen it was drawn on.
TEST(HomePetPaint, ThePetShowsNoMarkerAndNoGreenFringe) {
    MemoryScreen screen(kWidth, kHeight);
    ASSERT_NE(screen.renderer, nullptr) << SDL_GetError();
    PetVideo videos[2] = {PetVideo(0), PetVideo(1)};
    ScriptedRun run{firstRunGateScript(), platform::Clock::parseUtc(firstDayClock)};
    run.pastTheTutorial();
    run.setScreenSize(kWidth, kHeight);
    run.runUntil(30);
    engine::GameObject* petObject = run.world().find("Background_NOFF");
    ASSERT_NE(petObject, nullptr);
    auto* surface = petObject->getComponent<engine::VideoSurface>();
    ASSERT_NE(surface, nullptr);
    platform::SdlRenderer painter(screen.renderer, PAW_SOURCE_ASSETS);
    // A picture keeps its scaled copy from its second draw at a size: both draws first.
    painter.paint(run.world());
    painter.paint(run.world());

    for (int breed = 0; breed < 2; ++breed) {
        SCOPED_TRACE(breed == 0 ? "the first breed" : "the second breed");
        ASSERT_TRUE(videos[breed].ready()) << "the build makes it (tools/make-pet-videos)";
        surface->setSource(&videos[breed].player());
        surface->lateUpdate();
        petObject->setActive(true);
        painter.paint(run.world());
        const std::optional<platform::Screenshot> with = platform::Screenshot::capture(screen.renderer);
        petObject->setActive(false);
        painter.paint(run.world());
        const std::optional<platform::Screenshot> without = platform::Screenshot::capture(screen.renderer);
        ASSERT_TRUE(with && without);
        const std::vector<bool> pet = petPixels(*with, *without);
        const auto isPet = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < kWidth && y < kHeight && pet[static_cast<size_t>(y) * kWidth + x];
        };
        ASSERT_GT(std::count(pet.begin(), pet.end(), true), 10000) << "the pet is painted";

        // The surface fills the screen: the marker's strip at the bottom, scaled.
        const double sx = double(kWidth) / pv::width, sy = double(kHeight) / pv::height;
        const int x0 = (pv::width - pv::markerBits * pv::markerBlock) / 2;
        const int x1 = x0 + pv::markerBits * pv::markerBlock;
        int markerShown = 0;
        for (int y = static_cast<int>(pv::markerY * sy); y < kHeight; ++y)
            for (int x = static_cast<int>(x0 * sx); x < static_cast<int>(x1 * sx); ++x)
                markerShown += isPet(x, y);
        EXPECT_EQ(markerShown, 0) << "pixels of the marker's strip painted by the video";

        // Near the outline (a pet pixel within three of one that is not), no pixel's green stands
        // out over its red and blue by a visible cast: the key takes the screen's green off every
        // pixel, so the smooth scaling has none to blend in (what is left is its rounding).
        constexpr int kVisibleCast = 16;
        const auto nearOutline = [&](int x, int y) {
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    if (x + dx >= 0 && y + dy >= 0 && x + dx < kWidth && y + dy < kHeight && !isPet(x + dx, y + dy))
                        return true;
            return false;
        };
        int fringe = 0, edge = 0, overPlainRoom = 0, strongest = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (!isPet(x, y) || !nearOutline(x, y)) continue;
                ++edge;
                const auto [r, g, b, a] = with->pixel(x, y);
                const int allowed = roomCast(without->pixel(x, y));
                overPlainRoom += allowed <= kVisibleCast;
                const int cast = g - std::max(r, b) - allowed;
                fringe += cast > kVisibleCast;
                strongest = std::max(strongest, cast);
            }
        EXPECT_GT(overPlainRoom, 1000) << "edge pixels over a room that excuses no cast, of " << edge;
        EXPECT_EQ(fringe, 0) << "green pixels at the pet's edge, the greenest by " << strongest;
    }
}

} // namespace
} // namespace paw::test
