/*
 * Checks how TextPainter fits text to a box and when it reuses a layout, with no window behind it.
 * The fixture's tests take a size from bestFitSize and confirm it by laying the same runs out
 * again. The others call layoutOf on live Text components and tell a kept layout from a new one by
 * the layoutsMade counter or by the text that comes back.
 */
#include "platform/window/TextPainter.hpp"
#include "platform/window/RichText.hpp"

#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace paw::platform {
namespace {

// Measuring needs fonts only, no window.
struct TextPainterFit : ::testing::Test {
    TextPainter painter{nullptr};
    std::vector<StyledRun> runs = RichText::parse("Walk the <b>dog</b> now");

    // Both directions are checked: the line count times the line skip against the height, and the
    // widest line against the width. Wrapping alone does not settle the width, because a single
    // word wider than the box keeps its line and sticks out.
    bool fits(int pixels, const SDL_FRect& box) {
        std::vector<LaidOutLine> lines = painter.layout(runs, pixels, box.w);
        return static_cast<float>(lines.size()) * static_cast<float>(painter.lineSkip(pixels)) <= box.h &&
               static_cast<float>(TextLayout::widest(lines)) <= box.w;
    }
};

TEST_F(TextPainterFit, BestFitTakesTheLargestSizeThatFits) {
    const SDL_FRect box{0, 0, 200, 60};
    const int size = painter.bestFitSize(runs, box, 10, 80, 1);
    // A size strictly inside the bounds shows that the box decided it, not the limits of 10 and
    // 80; one size up must then overflow.
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 80);
    EXPECT_TRUE(fits(size, box));
    EXPECT_FALSE(fits(size + 1, box));
}

TEST_F(TextPainterFit, BestFitStaysBetweenItsBoundsAndCountsInUiUnits) {
    EXPECT_EQ(painter.bestFitSize(runs, {0, 0, 4000, 4000}, 10, 80, 1), 80);
    EXPECT_EQ(painter.bestFitSize(runs, {0, 0, 5, 5}, 10, 80, 1), 10) << "the minimum even when it overflows";
    const int single = painter.bestFitSize(runs, {0, 0, 200, 60}, 10, 80, 1);
    // The halving is in whole numbers and each search rounds on its own, so one off is allowed: a
    // single of 31 gives 15, and 14 to 16 pass.
    EXPECT_NEAR(painter.bestFitSize(runs, {0, 0, 200, 60}, 10, 80, 2), single / 2, 1)
        << "at two pixels a unit the same box holds half the size";
}

TEST_F(TextPainterFit, BoldIsWiderThanRegular) {
    const std::vector<StyledRun> regular{{"dog", {}}}, bold{{"dog", {.bold = true}}};
    EXPECT_GT(painter.layout(bold, 40, 0)[0].width, painter.layout(regular, 40, 0)[0].width);
}

// A label is laid out on its first draw and again only when what shapes its lines changes.
TEST(TextPainterLayouts, ALabelIsLaidOutAgainOnlyWhenItsStringSizesBoxOrScaleChange) {
    engine::World world;
    auto& text = world.createUIObject("Label").addComponent<engine::Text>();
    text.setText("Walk the <b>dog</b> now");
    TextPainter painter{nullptr};
    SDL_FRect box{0, 0, 200, 60};
    float scale = 1;
    // The first layout is made before the table runs, so that the "nothing" row can expect no new
    // one.
    painter.layoutOf(text, box, scale);
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool laysOut;
    };
    // The changes add up from row to row, so their order matters: best fit is switched on before
    // the largest fitted size changes. The box and scale are captured by reference, which is how a
    // row's change reaches the layoutOf calls below.
    const Change changes[] = {
        {"nothing", [] {}, false},
        {"the same string again", [&] { text.setText("Walk the <b>dog</b> now"); }, false},
        {"the colour, applied when drawn",
         [&] {
             text.setColor({1, 0, 0, 1});
         },
         false},
        {"the alignment, applied when drawn", [&] { text.setAlignment(engine::TextAnchor::MiddleCenter); },
         false},
        {"the string", [&] { text.setText("Feed the <b>dog</b>"); }, true},
        {"the font size", [&] { text.setFontSize(20); }, true},
        {"best fit", [&] { text.setResizeTextForBestFit(true); }, true},
        {"the largest fitted size", [&] { text.setResizeTextMaxSize(30); }, true},
        {"rich text", [&] { text.setSupportRichText(false); }, true},
        {"the box", [&] { box.w = 120; }, true},
        {"the box's place only", [&] { box.x = 40; }, false},
        {"the scale", [&] { scale = 2; }, true},
    };
    for (const Change& c : changes) {
        const size_t before = painter.layoutsMade();
        c.apply();
        painter.layoutOf(text, box, scale);
        // The second call must find the layout just made: a row that lays out counts 1, not 2.
        painter.layoutOf(text, box, scale);
        EXPECT_EQ(painter.layoutsMade() - before, c.laysOut ? 1u : 0u) << c.what;
    }
}

TEST(TextPainterLayouts, ANewLabelWhereAnOldOneWasIsLaidOutAfresh) {
    engine::World world;
    TextPainter painter{nullptr};
    const SDL_FRect box{0, 0, 300, 60};
    std::string first;
    {
        auto& o = world.createUIObject("Old");
        auto& text = o.addComponent<engine::Text>();
        text.setText("old words");
        // The text is copied out here, because the label is destroyed before it is compared.
        first = painter.layoutOf(text, box, 1).lines[0].segments[0].text;
        world.destroy(o);
    }
    world.tick(0.02f);
    for (int i = 0; i < 4; ++i) { // some of them may take the freed address
        auto& text = world.createUIObject("New").addComponent<engine::Text>();
        text.setText("new " + std::to_string(i));
        // Each label has its own words, so a layout kept for an earlier label at the same address
        // would show up as the wrong text.
        EXPECT_EQ(painter.layoutOf(text, box, 1).lines[0].segments[0].text, "new " + std::to_string(i));
    }
    EXPECT_EQ(first, "old words");
}

} // namespace
} // namespace paw::platform
