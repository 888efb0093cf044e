/*
 * Checks cutting a block out of a picture, putting one into it, and the sharing of pixels between
 * copies. The source pictures carry their own coordinates as colours, so a single pixel tells
 * where it was taken from, including at edges where block and picture overlap only in part.
 */
#include "platform/window/Screenshot.hpp"

#include <gtest/gtest.h>

namespace paw::platform::test {
namespace {

// Red is x and green is y, so a pixel of {4, 2, 1, 255} came from (4, 2). Sizes must stay within
// 256 for the numbers to be distinct.
Screenshot numbered(int w, int h) {
    Screenshot s = Screenshot::filled(w, h, {0, 0, 0, 255});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.setPixel(x, y, {std::uint8_t(x), std::uint8_t(y), 1, 255});
    return s;
}

TEST(ScreenshotBlocks, ABlockCopiesItsRectangleAndLeavesWhatLiesOutsideClear) {
    const Screenshot source = numbered(6, 4);
    const Screenshot inside = source.block(2, 1, 3, 2);
    EXPECT_EQ(inside.width(), 3);
    EXPECT_EQ(inside.pixel(0, 0), (std::array<std::uint8_t, 4>{2, 1, 1, 255}));
    EXPECT_EQ(inside.pixel(2, 1), (std::array<std::uint8_t, 4>{4, 2, 1, 255}));
    // Column 2 is source x 4 + 2 = 6, past the last column 5, and row 0 is source y -1; pixel (1,
    // 1) is source (5, 0).
    const Screenshot over = source.block(4, -1, 3, 3);
    EXPECT_EQ(over.pixel(0, 0)[3], 0) << "above the picture";
    EXPECT_EQ(over.pixel(2, 1)[3], 0) << "right of it";
    EXPECT_EQ(over.pixel(1, 1), (std::array<std::uint8_t, 4>{5, 0, 1, 255}));
}

TEST(ScreenshotBlocks, PuttingABlockWritesOnlyWhereItOverlaps) {
    Screenshot target = Screenshot::filled(4, 4, {9, 9, 9, 255});
    // Block pixel (x, y) lands on (x + 2, y - 1), so target (3, 1) takes block (1, 2), and the
    // block's row 0 falls outside.
    target.putBlock(numbered(3, 3), 2, -1);
    EXPECT_EQ(target.pixel(2, 0), (std::array<std::uint8_t, 4>{0, 1, 1, 255}));
    EXPECT_EQ(target.pixel(3, 1), (std::array<std::uint8_t, 4>{1, 2, 1, 255}));
    EXPECT_EQ(target.pixel(1, 0), (std::array<std::uint8_t, 4>{9, 9, 9, 255}));
    EXPECT_EQ(target.pixel(2, 2), (std::array<std::uint8_t, 4>{9, 9, 9, 255}));
    target.putBlock(numbered(2, 2), 7, 7);
    EXPECT_EQ(target.pixel(3, 3), (std::array<std::uint8_t, 4>{9, 9, 9, 255})) << "nothing overlaps";
}

// Copies share the pixels until one is written: the copy that writes gets its own, the others keep
// theirs, whichever of them writes.
TEST(ScreenshotCopies, ACopySharesThePixelsUntilOneOfThemWrites) {
    const Screenshot original = numbered(3, 2);
    Screenshot copy = original;
    EXPECT_EQ(copy.rgba(), original.rgba()) << "one buffer";
    copy.setPixel(0, 0, {7, 7, 7, 7});
    EXPECT_NE(copy.rgba(), original.rgba());
    EXPECT_EQ(original.pixel(0, 0), (std::array<std::uint8_t, 4>{0, 0, 1, 255}));
    EXPECT_EQ(copy.pixel(0, 0), (std::array<std::uint8_t, 4>{7, 7, 7, 7}));
    // Shares copy's buffer anew, so putBlock has to part them just as setPixel did before.
    Screenshot kept = copy;
    copy.putBlock(numbered(1, 1), 1, 1);
    EXPECT_EQ(kept.pixel(1, 1), (std::array<std::uint8_t, 4>{1, 1, 1, 255})) << "left as it was";
    EXPECT_EQ(copy.pixel(1, 1), (std::array<std::uint8_t, 4>{0, 0, 1, 255}));
}

} // namespace
} // namespace paw::platform::test
