/*
 * Checks how recorded accelerometer readings are parsed, held and repeated, and how the two motion
 * services play them. Each advance moves the time on and returns the reading for the new moment.
 * The headless service has no accelerometer until it is given a recording; the desktop one shows a
 * still phone, or its walk recording while a key is held, until a given recording takes over.
 */
#include "platform/device/DesktopMotion.hpp"
#include "platform/device/HeadlessMotion.hpp"
#include "platform/device/StepRecording.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace paw::platform {
namespace {

using engine::Vector3;

StepRecording recording(std::string_view text) {
    std::string error;
    std::optional<StepRecording> r = StepRecording::parse(text, error);
    EXPECT_TRUE(r) << error;
    return r ? *r : StepRecording{};
}

// The note and the blank line have to be skipped by the parser.
const char* const kTwoReadings = "# a test\n0 0 -1 0\n\n0.5 0.3 -0.954 0\n";

TEST(StepRecordingTest, EachReadingHoldsUntilTheNextAndTheRecordingPlaysAgain) {
    const StepRecording r = recording(kTwoReadings);
    EXPECT_DOUBLE_EQ(r.length(), 1.0) << "the last reading lasts as long as the gap before it";
    // The second reading starts at 0.5 s and lasts another 0.5 s, so the recording repeats every
    // second: 1.7 s is read as 0.7 s and gives the second reading. A reading holds from its own
    // time on, so 0.5 already belongs to the second.
    const struct {
        double at;
        Vector3 reading;
    } cases[] = {{0, {0, -1, 0}},           {0.49, {0, -1, 0}},
                 {0.5, {0.3f, -0.954f, 0}}, {0.99, {0.3f, -0.954f, 0}},
                 {1.0, {0, -1, 0}},         {1.7, {0.3f, -0.954f, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(r.at(c.at), c.reading);
    }
}

TEST(StepRecordingTest, RefusesWhatIsNotARecording) {
    // Times must strictly increase and may not start below zero, so a repeated 0 is refused as
    // well. "nan" does not count as a number, and a line needs exactly four values.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "no reading"},
        {"# only a note\n", "no reading"},
        {"0 0 -1\n", "line 1: not '<seconds> <x> <y> <z>'"},
        {"0 0 -1 0 7\n", "line 1: not '<seconds> <x> <y> <z>'"},
        {"0 0 -1 0\nnan 0 0 0\n", "line 2: not '<seconds> <x> <y> <z>'"},
        {"0 0 -1 0\n0 0 -1 0\n", "line 2: the time 0 does not come after the one before"},
        {"-1 0 -1 0\n", "line 1: the time -1 does not come after the one before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(StepRecording::parse(c.text, error));
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    EXPECT_FALSE(StepRecording::load("/nonexistent/walk.steps", error));
    EXPECT_EQ(error, "cannot read '/nonexistent/walk.steps'");
}

TEST(StepRecordingTest, TheKeptRecordingsRead) {
    const struct {
        const char* name;
        double seconds;
    } kept[] = {{"walk", 30}, {"still", 10}, {"bounce", 10}, {"walk-pauses", 60}};
    for (const auto& [name, seconds] : kept) {
        SCOPED_TRACE(name);
        std::string error;
        auto r = StepRecording::load(
            std::filesystem::path(PAW_SOURCE_ASSETS) / "steps" / (std::string(name) + ".steps"), error);
        ASSERT_TRUE(r) << error;
        EXPECT_NEAR(r->length(), seconds, 1e-9);
    }
}

TEST(MotionTest, TheHeadlessDeviceHasNoAccelerometerUntilItPlaysARecording) {
    HeadlessMotion motion;
    EXPECT_FALSE(motion.hasAccelerometer());
    EXPECT_EQ(motion.advance(0.5), Vector3{});
    motion.play(recording(kTwoReadings));
    EXPECT_TRUE(motion.hasAccelerometer());
    // The half second that passed before play() does not count: the recording starts at 0, so this
    // step reaches 0.25 s and the next one 0.5 s, where the second reading begins.
    EXPECT_EQ(motion.advance(0.25), (Vector3{0, -1, 0})) << "from its first reading";
    EXPECT_EQ(motion.advance(0.25), (Vector3{0.3f, -0.954f, 0}));
    motion.play(std::nullopt);
    EXPECT_FALSE(motion.hasAccelerometer());
}

TEST(MotionTest, TheDesktopPhoneIsStillAndWalksWhileTheKeyIsHeldOrPlaysWhatItIsGiven) {
    bool held = false;
    DesktopMotion motion(recording("0 1 0 0\n0.5 0 0 1\n"), [&held] { return held; });
    EXPECT_TRUE(motion.hasAccelerometer());
    // The walk's own time stands still while the key is up, so these 0.6 s do not move it.
    EXPECT_EQ(motion.advance(0.6), kStillPhone);
    held = true;
    EXPECT_EQ(motion.advance(0.25), (Vector3{1, 0, 0}));
    EXPECT_EQ(motion.advance(0.25), (Vector3{0, 0, 1}));
    held = false;
    EXPECT_EQ(motion.advance(0.1), kStillPhone);
    held = true;
    // The walk had reached 0.5 s and is now at 0.6 s, still in its second reading. Had it started
    // over, 0.1 s would give the first reading, (1, 0, 0).
    EXPECT_EQ(motion.advance(0.1), (Vector3{0, 0, 1})) << "the walk goes on where the key was let go";
    motion.play(recording("0 0 0 -1\n1 0 0 -1\n"));
    EXPECT_EQ(motion.advance(0.1), (Vector3{0, 0, -1}));
    held = false;
    EXPECT_EQ(motion.advance(0.1), (Vector3{0, 0, -1})) << "the given recording, whatever the key";
}

} // namespace
} // namespace paw::platform
