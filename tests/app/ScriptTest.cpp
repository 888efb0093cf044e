/*
 * Checks the parser that turns a run script's text into timed actions. The tests hand whole
 * scripts to parseScript and compare the Script it returns: on success an empty error and the
 * actions in order of time, on failure the first bad line's number, its exact message and no
 * actions. Messages are compared whole, so new wording in the parser has to be carried over here.
 */
#include "app/Script.hpp"

#include <gtest/gtest.h>

namespace paw::app {
namespace {

using Kind = ScriptAction::Kind;

TEST(ScriptTest, ReadsEveryActionInTimeOrder) {
    // The text also holds a comment, a blank line, outer spaces, a carriage return and a last line
    // without a newline. The two spaces inside the typed text must survive, while those after
    // escape must go.
    Script s = parseScript("# start-up\n"
                           "\n"
                           "at 2 tap /Canvas/Play Button\n"
                           "  at 0.5 key escape  \r\n"
                           "at 1 text Rex the  dog\n"
                           "at 1 pause\n"
                           "at 1.25 resume\n"
                           "at 3 clock +1d\n"
                           "at 3 clock +90m\n"
                           "at 3 clock +30s\n"
                           "at 3 clock +2h\n"
                           "at 3.5 dump\n"
                           "at 4 quit\n"
                           "at 3.75 steps walk one.steps\n"
                           "at 3.8 holdkey w 30");
    ASSERT_EQ(s.error, "");
    // Stops on a wrong count, since the loop below indexes expected by the size of s.actions and
    // could run past its end.
    ASSERT_EQ(s.actions.size(), 13u);
    const struct {
        double at;
        Kind kind;
        const char* argument;
        // Held in seconds whatever the unit: +1d is 86400, +90m is 5400, +2h is 7200. Other
        // actions leave it at 0.
        std::int64_t clockSeconds;
        int line;
    } expected[] = {
        {0.5, Kind::Key, "escape", 0, 4},
        {1, Kind::Text, "Rex the  dog", 0, 5},
        {1, Kind::Pause, "", 0, 6},
        {1.25, Kind::Resume, "", 0, 7},
        {2, Kind::Tap, "/Canvas/Play Button", 0, 3},
        {3, Kind::Clock, "", 86400, 8},
        {3, Kind::Clock, "", 5400, 9},
        {3, Kind::Clock, "", 30, 10},
        {3, Kind::Clock, "", 7200, 11},
        {3.5, Kind::Dump, "", 0, 12},
        {3.75, Kind::Steps, "walk one.steps", 0, 14},
        {3.8, Kind::HoldKey, "w", 0, 15},
        {4, Kind::Quit, "", 0, 13},
    };
    for (size_t i = 0; i < s.actions.size(); ++i) {
        SCOPED_TRACE("action " + std::to_string(i));
        EXPECT_EQ(s.actions[i].at, expected[i].at);
        EXPECT_EQ(s.actions[i].kind, expected[i].kind);
        EXPECT_EQ(s.actions[i].argument, expected[i].argument);
        EXPECT_EQ(s.actions[i].clockSeconds, expected[i].clockSeconds);
        EXPECT_EQ(s.actions[i].line, expected[i].line);
    }
}

// Object names may contain spaces, so the numbers are taken off the right end. In the drag, 80,0
// and -80,10 are the offsets, 1.5 before them is the press time, and what remains is the path.
TEST(ScriptTest, ReadsDragsHoldsAndWaitsFromTheirEnd) {
    Script s = parseScript("at 1 drag /Video_LOGIC/touchDisable/Border Collie/Head 1.5 80,0 -80,10\n"
                           "at 2 hold Main Camera 0.75\n"
                           "at 3 wait /Random Events/RewardWindow 20");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.actions.size(), 3u);
    EXPECT_EQ(s.actions[0].kind, Kind::Drag);
    EXPECT_EQ(s.actions[0].argument, "/Video_LOGIC/touchDisable/Border Collie/Head");
    EXPECT_EQ(s.actions[0].seconds, 1.5);
    EXPECT_EQ(s.actions[0].offsets, (std::vector<ScriptOffset>{{80, 0}, {-80, 10}}));
    EXPECT_EQ(s.actions[1].kind, Kind::Hold);
    EXPECT_EQ(s.actions[1].argument, "Main Camera");
    EXPECT_EQ(s.actions[1].seconds, 0.75);
    EXPECT_TRUE(s.actions[1].offsets.empty());
    EXPECT_EQ(s.actions[2].kind, Kind::Wait);
    EXPECT_EQ(s.actions[2].argument, "/Random Events/RewardWindow");
    EXPECT_EQ(s.actions[2].seconds, 20);
}

TEST(ScriptTest, KeysGoByTheirNamesAndTextArrivesAsValidUtf8) {
    // The byte FF cannot occur in UTF-8, so U+FFFD takes its place, which is the three bytes EF BF
    // BD. The escape ends before the i, which is no hexadecimal digit.
    Script s = parseScript("at 0 key Left Shift\nat 0 key keypad enter\nat 0 key a\nat 1 text Zev\xFFi\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.actions.size(), 4u);
    EXPECT_EQ(s.actions[0].argument, "left shift") << "as the window names it";
    EXPECT_EQ(s.actions[1].argument, "keypad enter");
    EXPECT_EQ(s.actions[2].argument, "a");
    EXPECT_EQ(s.actions[3].argument, "Zev\xEF\xBF\xBDi");
}

TEST(ScriptTest, TheConnectionGoesOffAndOnByName) {
    Script s = parseScript("at 0.5 offline\nat 8 online\n");
    ASSERT_EQ(s.error, "");
    ASSERT_EQ(s.actions.size(), 2u);
    EXPECT_EQ(s.actions[0].kind, Kind::Offline);
    EXPECT_EQ(s.actions[1].kind, Kind::Online);
    EXPECT_EQ(s.actions[1].at, 8);
}

TEST(ScriptTest, NamesTheFirstMalformedLine) {
    // The longest clock step is 9223372036854720000 seconds, which still fits a signed 64-bit
    // number, so the limit has to catch it by its length and not by an overflow. 36526 days is one
    // more than 100 years of 365.25 days, and 3601 is one second over the hour.
    const struct {
        const char* text;
        int line;
        const char* error;
    } cases[] = {
        {"tap Play", 1, "a line starts with 'at <seconds>'"},
        {"at", 1, "'' is not a time in seconds"},
        {"at soon tap Play", 1, "'soon' is not a time in seconds"},
        {"at -1 quit", 1, "'-1' is not a time in seconds"},
        {"at 1 jump", 1,
         "unknown action 'jump' (tap, drag, hold, key, text, pause, resume, quit, clock, link, dump, offline, online, wait, steps or holdkey)"},
        {"at 1", 1, "unknown action '' (tap, drag, hold, key, text, pause, resume, quit, clock, link, dump, offline, online, wait, steps or holdkey)"},
        {"at 1 tap", 1, "'tap' needs something after it"},
        {"at 1 key  ", 1, "'key' needs something after it"},
        {"at 1 key nosuchkey", 1, "'nosuchkey' is not a key name (such as return, space, backspace or a)"},
        {"at 1 key left  shift", 1, "'left  shift' is not a key name (such as return, space, backspace or a)"},
        {"at 1 text", 1, "'text' needs something after it"},
        {"at 1 pause now", 1, "'pause' takes nothing after it"},
        {"at 1 quit 0", 1, "'quit' takes nothing after it"},
        {"at 1 clock 1d", 1, "'1d' is not a duration such as +30s, +90m, +2h or +1d"},
        {"at 1 clock +1w", 1, "'+1w' is not a duration such as +30s, +90m, +2h or +1d"},
        {"at 1 clock +d", 1, "'+d' is not a duration such as +30s, +90m, +2h or +1d"},
        {"at 1 clock +-1d", 1, "'+-1d' is not a duration such as +30s, +90m, +2h or +1d"},
        {"at 1 clock", 1, "'' is not a duration such as +30s, +90m, +2h or +1d"},
        {"at 0 clock +106751991167300d", 1, "'+106751991167300d' is longer than 100 years"},
        {"at 0 clock +36526d", 1, "'+36526d' is longer than 100 years"},
        {"at 1 drag Head 1", 1, "'drag' needs at least one offset such as 40,-12 at its end"},
        {"at 1 drag Head 1 40,x", 1, "'40,x' is not an offset such as 40,-12"},
        {"at 1 drag 1 40,0", 1, "'drag' needs the object to press"},
        {"at 1 drag Head 40,0", 1,
         "'drag' needs a press time in seconds above 0 and up to an hour, not 'Head'"},
        {"at 1 drag Head 0 40,0", 1,
         "'drag' needs a press time in seconds above 0 and up to an hour, not '0'"},
        {"at 1 hold Head", 1, "'hold' needs a press time in seconds above 0 and up to an hour, not 'Head'"},
        {"at 1 hold 2", 1, "'hold' needs the object to press"},
        {"at 1 hold Head 3601", 1,
         "'hold' needs a press time in seconds above 0 and up to an hour, not '3601'"},
        {"at 1 wait RewardWindow", 1,
         "'wait' needs its longest wait in seconds above 0 and up to an hour, not 'RewardWindow'"},
        {"at 1 wait 5", 1, "'wait' needs the object to wait for"},
        // Comments and blank lines still count as lines.
        {"# setup\n\nat 0 tap Play\nat 1 tap\nat x quit", 4, "'tap' needs something after it"},
    };
    for (const auto& c : cases) {
        Script s = parseScript(c.text);
        EXPECT_EQ(s.errorLine, c.line) << c.text;
        EXPECT_EQ(s.error, c.error) << c.text;
        EXPECT_TRUE(s.actions.empty()) << c.text;
    }
}

} // namespace
} // namespace paw::app
