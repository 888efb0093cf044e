#include "platform/video/VideoKey.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using paw::platform::keyGreen;

struct Pixel {
    uint8_t r, g, b;
    uint8_t alpha, greenAfter;
};

TEST(VideoKey, TheScreenGreenGoesAndEveryPixelLosesItsTint) {
    const Pixel cases[] = {
        {0, 255, 0, 0, 0},         // the screen
        {10, 240, 12, 0, 12},      // the screen after compression
        {128, 255, 128, 0, 128},   // half screen, half white: keyed
        {200, 255, 200, 255, 200}, // a white edge with a green cast: kept, cast taken off
        {245, 245, 240, 255, 245}, // white
        {20, 20, 24, 255, 20},     // black
        {200, 100, 45, 255, 100},  // the second breed's coat
    };
    for (const Pixel& p : cases) {
        SCOPED_TRACE(::testing::Message() << int(p.r) << "," << int(p.g) << "," << int(p.b));
        std::vector<uint8_t> rgba{p.r, p.g, p.b, 255};
        keyGreen(rgba, 1, 0.25f);
        EXPECT_EQ(rgba[3], p.alpha);
        EXPECT_EQ(rgba[1], p.greenAfter);
        EXPECT_EQ(rgba[0], p.r);
        EXPECT_EQ(rgba[2], p.b);
    }
}

TEST(VideoKey, TheThresholdIsTheSurfacesOwn) {
    std::vector<uint8_t> rgba{100, 200, 100, 255};
    keyGreen(rgba, 1, 0.5f);
    EXPECT_EQ(rgba[3], 255);
    rgba = {100, 200, 100, 255};
    keyGreen(rgba, 1, 0.3f);
    EXPECT_EQ(rgba[3], 0);
}

// Where pet and screen meet, a pixel is as opaque as its mix holds pet, whichever side the
// threshold puts it on, and shows the pet's colour; everywhere else the threshold alone decides. A
// dark outline over the screen at half and at four fifths, laid out across a row and down a column,
// a white coat at three fifths, and across the end of a block the key takes 64 pixels at a time.
TEST(VideoKey, WherePetAndScreenMeetTheMixSetsTheAlpha) {
    using Rgb = std::array<uint8_t, 3>;
    constexpr Rgb screen{0, 255, 0}, half{10, 138, 12}, most{16, 67, 19}, outline{20, 20, 24},
        cast{200, 255, 200}, white{245, 245, 240}, whiteMix{147, 249, 144};
    struct Frame {
        const char* what;
        int width;
        std::vector<Rgb> pixels;
        std::vector<int> alpha;
        Rgb coat; // what the partly opaque pixels show
    };
    std::vector<Frame> frames{
        {"a row",
         7,
         {screen, screen, half, most, outline, cast, outline},
         {0, 0, 129, 207, 255, 255, 255},
         outline},
        {"a column", 1, {screen, half, most, outline}, {0, 129, 207, 255}, outline},
        {"a speck on the screen", 3, {screen, most, screen}, {0, 207, 0}, outline},
        {"a speck in the pet", 3, {outline, half, outline}, {255, 129, 255}, outline},
        {"a white coat", 3, {screen, whiteMix, white}, {0, 153, 255}, white},
    };
    // Pixels 63 and 64, a greenish coat on either side of the block's end, are inside the pet.
    Frame wide{"across a block's end", 72, std::vector<Rgb>(61, screen), std::vector<int>(61, 0), outline};
    wide.pixels.insert(wide.pixels.end(),
                       {half, most, cast, cast, outline, outline, outline, outline, screen, most, screen});
    wide.alpha.insert(wide.alpha.end(), {129, 207, 255, 255, 255, 255, 255, 255, 0, 207, 0});
    frames.push_back(wide);
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        std::vector<uint8_t> rgba;
        for (const Rgb& p : f.pixels)
            rgba.insert(rgba.end(), {p[0], p[1], p[2], 255});
        keyGreen(rgba, f.width, 0.25f);
        std::vector<int> alpha;
        for (size_t i = 0; i < rgba.size(); i += 4) {
            alpha.push_back(rgba[i + 3]);
            if (rgba[i + 3] == 0 || rgba[i + 3] == 255) continue;
            for (size_t c = 0; c < 3; ++c)
                EXPECT_NEAR(rgba[i + c], f.coat[c], 5) << "pixel " << i / 4 << ", channel " << c;
        }
        EXPECT_EQ(alpha, f.alpha);
    }
}

} // namespace
