#include "platform/video/VideoKey.hpp"

#include <gtest/gtest.h>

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
        keyGreen(rgba, 0.25f);
        EXPECT_EQ(rgba[3], p.alpha);
        EXPECT_EQ(rgba[1], p.greenAfter);
        EXPECT_EQ(rgba[0], p.r);
        EXPECT_EQ(rgba[2], p.b);
    }
}

TEST(VideoKey, TheThresholdIsTheSurfacesOwn) {
    std::vector<uint8_t> rgba{100, 200, 100, 255};
    keyGreen(rgba, 0.5f);
    EXPECT_EQ(rgba[3], 255);
    rgba = {100, 200, 100, 255};
    keyGreen(rgba, 0.3f);
    EXPECT_EQ(rgba[3], 0);
}

} // namespace
