/*
 * Lays out short texts with a made-up measure in place of a font, so that each expected line,
 * width and x can be reckoned by hand. The tests give TextLayout::lay styled runs, a width limit
 * and that measure, then compare the joined text of the lines and, in some, widths and segment
 * positions.
 */
#include "platform/window/TextLayout.hpp"

#include <gtest/gtest.h>

namespace paw::platform {
namespace {

// Ten pixels a character, twenty in bold: widths are easy to reckon.
int measure(std::string_view text, const TextStyle& style) {
    return static_cast<int>(text.size()) * (style.bold ? 20 : 10);
}

std::vector<std::string> lineTexts(const std::vector<LaidOutLine>& lines) {
    std::vector<std::string> out;
    for (const LaidOutLine& line : lines) {
        std::string text;
        for (const LaidOutSegment& s : line.segments)
            text += s.text;
        out.push_back(text);
    }
    return out;
}

std::vector<StyledRun> plain(std::string s) {
    return {{std::move(s), {}}};
}

TEST(TextLayoutTest, WrapsBetweenWordsAndDropsTheSpaceAtTheBreak) {
    // "the dog" is 70 wide and " ate" would make it 110, so it breaks; "homework" is exactly 80
    // and still fits.
    auto lines = TextLayout::lay(plain("the dog ate my homework"), 80, measure);
    EXPECT_EQ(lineTexts(lines), (std::vector<std::string>{"the dog", "ate my", "homework"}));
    EXPECT_EQ(lines[0].width, 70);
    EXPECT_EQ(TextLayout::widest(lines), 80);
}

TEST(TextLayoutTest, LineBreaksAlwaysBreakAndBlankLinesStay) {
    // A width of 0 sets no limit, so only the line breaks split this text.
    auto lines = TextLayout::lay(plain("one\n\n  two"), 0, measure);
    EXPECT_EQ(lineTexts(lines), (std::vector<std::string>{"one", "", "  two"}));
    EXPECT_EQ(lines[2].width, 50) << "leading spaces of a paragraph are kept";
}

TEST(TextLayoutTest, AWordTooWideKeepsALineToItself) {
    EXPECT_EQ(lineTexts(TextLayout::lay(plain("a enormously b"), 50, measure)),
              (std::vector<std::string>{"a", "enormously", "b"}));
}

TEST(TextLayoutTest, StylesSplitSegmentsAndPlaceThemSideBySide) {
    std::vector<StyledRun> runs{{"big", {.bold = true}}, {"ger dogs", {}}};
    // Bold "big" takes 60 and "ger" 30, which gives 90 of the 95; " dogs" would need 50 more.
    auto lines = TextLayout::lay(runs, 95, measure);
    ASSERT_EQ(lineTexts(lines), (std::vector<std::string>{"bigger", "dogs"})) << "a word spans both styles";
    ASSERT_EQ(lines[0].segments.size(), 2u);
    EXPECT_EQ(lines[0].segments[1].x, 60);
    EXPECT_EQ(lines[0].width, 90);
}

} // namespace
} // namespace paw::platform
