#include "tests/support/TestGame.hpp"

#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "platform/video/FfmpegVideoPlayer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>

namespace paw::test {
namespace {

using namespace std::chrono_literals;
namespace pv = petvideo;

constexpr auto kPatience = 20s; // a sanitizer build on a busy machine decodes slowly

const std::filesystem::path kFiles[2] = {
    std::filesystem::path(PAW_SOURCE_ASSETS) / "Video" / "dummypackagemp4.mp4",
    std::filesystem::path(PAW_SOURCE_ASSETS) / "Served" / "shibainumain",
};

// The frame number the block strip along the bottom edge spells.
int marker(const platform::FfmpegVideoPlayer& player) {
    const uint8_t* rgba = player.rgba();
    const int x0 = (pv::width - pv::markerBits * pv::markerBlock) / 2;
    const int y = pv::markerY + pv::markerBlock / 2;
    int value = 0;
    for (int bit = 0; bit < pv::markerBits; ++bit) {
        const int x = x0 + bit * pv::markerBlock + pv::markerBlock / 2;
        value = value * 2 + (rgba[(static_cast<size_t>(y) * pv::width + x) * 4] > 128);
    }
    return value;
}

bool keyGreen(const platform::FfmpegVideoPlayer& player, int x, int y) {
    const uint8_t* p = player.rgba() + (static_cast<size_t>(y) * pv::width + x) * 4;
    return p[1] > 200 && p[0] < 60 && p[2] < 60;
}

void settle(platform::FfmpegVideoPlayer& player) {
    ASSERT_TRUE(player.waitForFrame(kPatience)) << "the decoder did not catch up";
    player.tick(0);
}

TEST(PetVideoFiles, EachBreedsVideoHasItsFramesOnGreenAndEverySegmentStartsWhereTheGameSeeks) {
    TestGame game;
    const auto& pet = game.world().createObject("pet").addComponent<DogPlayLogic>();
    for (int breed = 0; breed < 2; ++breed) {
        SCOPED_TRACE(kFiles[breed].filename().string());
        ASSERT_TRUE(std::filesystem::exists(kFiles[breed])) << "the build makes it (tools/make-pet-videos)";
        platform::FfmpegVideoPlayer player(kFiles[breed]);
        settle(player);
        ASSERT_TRUE(player.isPrepared());
        EXPECT_NEAR(player.frameRate(), 24000.0 / 1001.0, 1e-6);
        EXPECT_EQ(std::lround(player.length() * player.frameRate()), pv::frameCounts[breed]);
        ASSERT_NE(player.rgba(), nullptr);
        ASSERT_EQ(player.width(), pv::width);
        ASSERT_EQ(player.height(), pv::height);
        EXPECT_EQ(marker(player), 0);
        for (auto [x, y] :
             {std::pair{0, 0}, {pv::width - 1, 0}, {0, pv::height - 1}, {pv::width - 1, pv::height - 1}})
            EXPECT_TRUE(keyGreen(player, x, y)) << x << "," << y;

        for (const pv::SegmentRow& row : pv::segments) {
            // The seek target lies 2.4 frames into the segment; the player shows the frame at or
            // after it, the segment's third.
            const int start = row.frames[breed].start;
            const double target = pet.seekTime(start);
            player.seek(target);
            settle(player);
            EXPECT_EQ(marker(player), static_cast<int>(std::ceil(target * player.frameRate() - 1e-9)))
                << row.name;
            EXPECT_EQ(marker(player), start + 3) << row.name;
        }
    }
}

} // namespace
} // namespace paw::test
