/*
 * Checks how marked-up text is split into runs, each with its text and the style of the tags
 * around it. A helper joins the run texts in brackets, so one string shows both what is displayed
 * and where the runs begin and end. Escaping is checked by the way back: typed text is escaped,
 * put between tags, parsed, and must come out as typed.
 */
#include "platform/window/RichText.hpp"

#include <gtest/gtest.h>

namespace paw::platform {
namespace {

std::string texts(const std::vector<StyledRun>& runs) {
    std::string out;
    for (const StyledRun& r : runs)
        out += "[" + r.text + "]";
    return out;
}

TEST(RichTextTest, TagsStyleWhatTheyEncloseAndDoNotShow) {
    auto runs = RichText::parse("Hi <b>big <i>dog</i></b> and <color=#00ff0080>green</color>!");
    EXPECT_EQ(texts(runs), "[Hi ][big ][dog][ and ][green][!]");
    EXPECT_FALSE(runs[0].style.bold);
    EXPECT_TRUE(runs[1].style.bold);
    EXPECT_FALSE(runs[1].style.italic);
    EXPECT_TRUE(runs[2].style.bold && runs[2].style.italic);
    EXPECT_EQ(runs[3].style, TextStyle{});
    // The last two of the eight hex digits are alpha: 80 is 128, hence 128 / 255.
    EXPECT_EQ(runs[4].style.color, (engine::Color{0, 1, 0, 128 / 255.0f}));
}

TEST(RichTextTest, NestedColoursGiveBackTheOuterOneAndSizesAreDropped) {
    auto runs = RichText::parse("<color=red>a<color=\"blue\">b</color>c</color><size=30>d</size>");
    EXPECT_EQ(texts(runs), "[a][b][c][d]");
    EXPECT_EQ(runs[0].style.color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[1].style.color, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(runs[2].style.color, runs[0].style.color);
    EXPECT_FALSE(runs[3].style.color.has_value());
}

TEST(RichTextTest, WhatIsNotATagShowsAsTyped) {
    EXPECT_EQ(texts(RichText::parse("1 < 2 > 0")), "[1 < 2 > 0]");
    EXPECT_EQ(texts(RichText::parse("I <3 you</b>")), "[I <3 you</b>]");
    // Two digits make no colour, so the opening tag stays as text, and its closing tag, having
    // nothing to close, stays too.
    EXPECT_EQ(texts(RichText::parse("<color=#12>x</color>")), "[<color=#12>x</color>]");
    EXPECT_EQ(texts(RichText::parse("<color=puce>x")), "[<color=puce>x]");
    EXPECT_EQ(texts(RichText::parse("open <b")), "[open <b]");
}

TEST(RichTextTest, EscapedTextShowsAsTypedEvenBesideTags) {
    for (std::string_view typed : {"<b>Rex</b>", "a</noparse><b>b", "<noparse>", "<<i>>", "plain", ""}) {
        const std::string line = "<b>" + RichText::escape(typed) + "</b>";
        auto runs = RichText::parse(line);
        std::string shown;
        for (const StyledRun& run : runs) {
            shown += run.text;
            // A typed tag that took effect could end the surrounding bold, which the comparison of
            // the text alone would not show.
            EXPECT_TRUE(run.style.bold) << typed;
        }
        EXPECT_EQ(shown, typed);
    }
    EXPECT_EQ(texts(RichText::parse("<noparse><b>x</noparse>")), "[<b>x]");
}

} // namespace
} // namespace paw::platform
