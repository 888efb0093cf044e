/*
 * Checks the search for the largest font size that fits a box by laying the text out again at the
 * size found and at the next one up. It also covers the bounds of the search, its scaling by
 * pixels per unit, and the width of bold text.
 */
#include "platform/TextPainter.hpp"
#include "platform/RichText.hpp"

#include <gtest/gtest.h>

namespace paw::platform {
namespace {

// Measuring needs fonts only, no window.
struct TextPainterFit : ::testing::Test {
    TextPainter painter{nullptr};
    std::vector<StyledRun> runs = RichText::parse("Walk the <b>dog</b> now");

    // Works in pixels, so it matches bestFitSize only where the last argument, pixels per unit, is
    // 1.
    bool fits(int pixels, const SDL_FRect& box) {
        std::vector<LaidOutLine> lines = painter.layout(runs, pixels, box.w);
        return static_cast<float>(lines.size()) * static_cast<float>(painter.lineSkip(pixels)) <= box.h &&
               static_cast<float>(TextLayout::widest(lines)) <= box.w;
    }
};

TEST_F(TextPainterFit, BestFitTakesTheLargestSizeThatFits) {
    const SDL_FRect box{0, 0, 200, 60};
    const int size = painter.bestFitSize(runs, box, 10, 80, 1);
    // Strictly inside 10 and 80, so the size comes from the fit and not from a bound.
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 80);
    EXPECT_TRUE(fits(size, box));
    EXPECT_FALSE(fits(size + 1, box));
}

TEST_F(TextPainterFit, BestFitStaysBetweenItsBoundsAndCountsInUiUnits) {
    EXPECT_EQ(painter.bestFitSize(runs, {0, 0, 4000, 4000}, 10, 80, 1), 80);
    EXPECT_EQ(painter.bestFitSize(runs, {0, 0, 5, 5}, 10, 80, 1), 10) << "the minimum even when it overflows";
    const int single = painter.bestFitSize(runs, {0, 0, 200, 60}, 10, 80, 1);
    // The slack of 1 covers rounding, as single / 2 is a whole-number division: 25 would give 12.
    EXPECT_NEAR(painter.bestFitSize(runs, {0, 0, 200, 60}, 10, 80, 2), single / 2, 1)
        << "at two pixels a unit the same box holds half the size";
}

TEST_F(TextPainterFit, BoldIsWiderThanRegular) {
    const std::vector<StyledRun> regular{{"dog", {}}}, bold{{"dog", {.bold = true}}};
    EXPECT_GT(painter.layout(bold, 40, 0)[0].width, painter.layout(regular, 40, 0)[0].width);
}

} // namespace
} // namespace paw::platform
