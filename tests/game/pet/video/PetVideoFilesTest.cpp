#include "tests/support/TestGame.hpp"

#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "platform/video/FfmpegVideoPlayer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace paw::test {
namespace {

using namespace std::chrono_literals;
namespace pv = petvideo;

constexpr auto kPatience = 20s; // a sanitizer build on a busy machine decodes slowly

const std::filesystem::path kFiles[2] = {
    std::filesystem::path(PAW_SOURCE_ASSETS) / "Video" / "dummypackagemp4.mp4",
    std::filesystem::path(PAW_SOURCE_ASSETS) / "Served" / "shibainumain",
};

// The frame number the block strip along the bottom edge spells in its two greens.
int marker(const platform::FfmpegVideoPlayer& player) {
    const uint8_t* rgba = player.rgba();
    const int x0 = (pv::width - pv::markerBits * pv::markerBlock) / 2;
    const int y = pv::markerY + pv::markerBlock / 2;
    int value = 0;
    for (int bit = 0; bit < pv::markerBits; ++bit) {
        const int x = x0 + bit * pv::markerBlock + pv::markerBlock / 2;
        const int green = rgba[(static_cast<size_t>(y) * pv::width + x) * 4 + 1];
        value = value * 2 + (green > (pv::markerOnGreen + pv::markerOffGreen) / 2);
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

// Shows frame `n`: the player shows the frame at or after the time it is sent to.
void showFrame(platform::FfmpegVideoPlayer& player, int n) {
    player.seek((n - 0.5) * pv::frameRateDenominator / pv::frameRateNumerator);
    settle(player);
}

// The picture above the marker strip.
std::vector<uint8_t> picture(const platform::FfmpegVideoPlayer& player) {
    return {player.rgba(), player.rgba() + static_cast<size_t>(pv::markerY) * pv::width * 4};
}

// How many pixels of two pictures differ visibly (more than the encoder's noise) in some channel.
size_t visiblyDifferent(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    constexpr int kNoise = 40;
    size_t count = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(a[i + c] - b[i + c]) > kNoise) {
                ++count;
                break;
            }
    return count;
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

// The first, middle and last frame of every segment, in both breeds, carry their own numbers.
TEST(PetVideoFiles, EverySegmentsFirstMiddleAndLastFrameCarryTheirNumbers) {
    for (int breed = 0; breed < 2; ++breed) {
        SCOPED_TRACE(kFiles[breed].filename().string());
        ASSERT_TRUE(std::filesystem::exists(kFiles[breed])) << "the build makes it (tools/make-pet-videos)";
        platform::FfmpegVideoPlayer player(kFiles[breed]);
        settle(player);
        for (const pv::SegmentRow& row : pv::segments) {
            const pv::FramePair f = row.frames[breed];
            for (int n : {f.start, (f.start + f.end) / 2, f.end}) {
                showFrame(player, n);
                EXPECT_EQ(marker(player), n) << row.name;
            }
        }
    }
}

// The idle loop plays over and over: its last frame is its first pose again, while its middle has
// moved on (the breathing, the tail, the ears).
TEST(PetVideoFiles, TheIdleLoopEndsOnThePoseItStartsWith) {
    for (int breed = 0; breed < 2; ++breed) {
        SCOPED_TRACE(kFiles[breed].filename().string());
        ASSERT_TRUE(std::filesystem::exists(kFiles[breed])) << "the build makes it (tools/make-pet-videos)";
        platform::FfmpegVideoPlayer player(kFiles[breed]);
        settle(player);
        const pv::FramePair loop = pv::frames(pv::SegmentId::mainloop, breed);
        showFrame(player, loop.start);
        const std::vector<uint8_t> first = picture(player);
        // The encoder's noise on the sharp edges differs a little from frame to frame.
        constexpr size_t kEncoderNoise = 500, kMoved = 2000;
        showFrame(player, loop.end);
        EXPECT_LT(visiblyDifferent(first, picture(player)), kEncoderNoise);
        showFrame(player, loop.start + 15);
        EXPECT_GT(visiblyDifferent(first, picture(player)), kMoved) << "the idle moves";
    }
}

} // namespace
} // namespace paw::test
