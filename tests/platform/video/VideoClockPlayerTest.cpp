/*
 * Pins down the behaviour of a video player that has no real video and moves only when ticked.
 * Each test sets up a length and options, attaches an event log, ticks by chosen steps and
 * compares time, frame and events. Ticks first bring the player to prepared, and only later ones
 * move its time. The cases cover failure to open, seeking, looping, the end of the video and the
 * extra events of players that work by frame.
 */
#include "platform/video/ClockVideoPlayer.hpp"

#include "VideoTestSupport.hpp"

#include <gtest/gtest.h>

using namespace paw::platform;
using Kind = VideoEvent::Kind;
using paw::test::VideoEventLog;

namespace {

// One frame at 24000/1001 frames a second, about 0.0417 s. Kept as a fraction because a rounded
// value would drift off the frame edges checked at high frame numbers.
constexpr double kFrame = 1001.0 / 24000.0;

ClockVideoSettings tenSeconds() {
    ClockVideoSettings s;
    s.length = 10;
    return s;
}

TEST(VideoClockPlayerTest, PreparesOnTheNthTickNeverInsideTheOpen) {
    for (int n : {1, 2, 5}) {
        SCOPED_TRACE(testing::Message() << "prepared after " << n << " ticks");
        ClockVideoSettings s = tenSeconds();
        s.prepareAfterTicks = n;
        ClockVideoPlayer player(s, {.autoplay = true});
        VideoEventLog log(player);
        // The log is attached only after the constructor has run, so it could not see an event
        // raised there; this check covers that gap.
        EXPECT_FALSE(player.isPrepared());
        EXPECT_EQ(player.currentFrame(), -1);
        // One tick short of ready. For n = 5 these are four ticks, 2 s in all, and none of it may
        // count as playing time.
        for (int i = 1; i < n; ++i)
            player.tick(0.5);
        EXPECT_FALSE(player.isPrepared());
        EXPECT_TRUE(log.events.empty());
        EXPECT_EQ(player.time(), 0) << "time waits for the player to be ready";

        player.tick(0.5);
        EXPECT_TRUE(player.isPrepared());
        EXPECT_EQ(log.kinds(), (std::vector{Kind::Prepared, Kind::FirstFrameReady}));
        EXPECT_EQ(player.length(), 10);
        EXPECT_DOUBLE_EQ(player.frameRate(), 24000.0 / 1001.0);
        EXPECT_EQ(player.time(), 0) << "the tick that prepares does not move time";
        EXPECT_EQ(player.currentFrame(), 0);
        player.tick(0.5);
        EXPECT_DOUBLE_EQ(player.time(), 0.5);
        EXPECT_EQ(log.events.size(), 2u);
    }
}

TEST(VideoClockPlayerTest, NeverPreparingPlayerStaysAtZeroWithoutEvents) {
    ClockVideoSettings s = tenSeconds();
    s.neverPrepares = true;
    ClockVideoPlayer player(s, {.autoplay = true});
    VideoEventLog log(player);
    // 25 s of ticks, well past the video's 10 s, so an end wrongly reported would show up too.
    for (int i = 0; i < 100; ++i)
        player.tick(0.25);
    EXPECT_FALSE(player.isPrepared());
    EXPECT_TRUE(player.isPlaying()) << "still wants to play once ready";
    EXPECT_EQ(player.time(), 0);
    EXPECT_EQ(player.currentFrame(), -1);
    EXPECT_TRUE(log.events.empty());
}

TEST(VideoClockPlayerTest, ErrorComesInsteadOfPreparedAndNothingFollows) {
    ClockVideoSettings s = tenSeconds();
    s.prepareAfterTicks = 2;
    s.error = "LoadFailed";
    ClockVideoPlayer player(s, {.autoplay = true});
    VideoEventLog log(player);
    player.tick(0.1);
    EXPECT_TRUE(log.events.empty());
    // The error arrives on the same tick that would have prepared the player, so prepareAfterTicks
    // sets the moment for both outcomes.
    player.tick(0.1);
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0].kind, Kind::Error);
    EXPECT_EQ(log.events[0].message, "LoadFailed");
    EXPECT_FALSE(player.isPlaying());

    // Neither call may bring a failed player back: time stays at 0 and no second event is sent.
    player.play();
    player.seek(3);
    for (int i = 0; i < 10; ++i)
        player.tick(0.1);
    EXPECT_FALSE(player.isPrepared());
    EXPECT_EQ(player.time(), 0);
    EXPECT_EQ(log.events.size(), 1u);
}

TEST(VideoClockPlayerTest, TimeMovesOnlyWhilePlayingAndBySteps) {
    ClockVideoPlayer player(tenSeconds());
    // A step of zero still counts as a tick, so it prepares the player without touching time. Many
    // tests below begin this way.
    player.tick(0);
    player.tick(1);
    EXPECT_EQ(player.time(), 0) << "opened without autoplay";
    player.play();
    for (int i = 0; i < 60; ++i)
        player.tick(1.0 / 60);
    // Sixty steps of 1/60 do not add up to exactly 1 in floating point, hence the small tolerance.
    EXPECT_NEAR(player.time(), 1, 1e-12);
    player.tick(0); // time scale 0
    EXPECT_NEAR(player.time(), 1, 1e-12);
    player.pause();
    player.tick(2);
    EXPECT_NEAR(player.time(), 1, 1e-12);
    EXPECT_FALSE(player.isPlaying());
    player.play();
    player.tick(0.5);
    EXPECT_NEAR(player.time(), 1.5, 1e-12);
}

TEST(VideoClockPlayerTest, SeekIsReadBackAtOnceWithinTheLength) {
    struct Case {
        double target;
        double expected;
    };
    ClockVideoPlayer player(tenSeconds(), {.autoplay = true});
    player.tick(0);
    // Targets outside the video are held to its ends, 0 and 10. The last one lies inside frame 8,
    // which starts at about 0.3337 s, and must come back unchanged: a seek does not snap to a
    // frame.
    for (const Case c : {Case{3.25, 3.25}, Case{-1, 0}, Case{12, 10}, Case{0.350250, 0.350250}}) {
        player.seek(c.target);
        EXPECT_EQ(player.time(), c.expected) << "seek to " << c.target;
    }
    player.seek(2);
    player.tick(0.25);
    EXPECT_DOUBLE_EQ(player.time(), 2.25) << "playback goes on from the target";
}

TEST(VideoClockPlayerTest, FrameNumberIsOnTheVideosOwnRate) {
    ClockVideoSettings s = tenSeconds();
    // Frame 7608 starts at about 317.3 s, so ten seconds would clamp the seek.
    s.length = 400;
    ClockVideoPlayer player(s);
    player.tick(0);
    for (int n : {0, 1, 133, 620, 7608}) {
        // In floating point n * kFrame may land a hair below the edge of frame n, and simply
        // rounding down would then give n - 1.
        player.seek(n * kFrame);
        EXPECT_EQ(player.frame(), n) << "time n / rate is frame n";
        EXPECT_EQ(player.currentFrame(), n);
        // Rounding to the nearest frame would give n + 1 here, so a frame has to last for its full
        // duration.
        player.seek(n * kFrame + kFrame * 0.99);
        EXPECT_EQ(player.frame(), n);
    }
}

TEST(VideoClockPlayerTest, SeekBeforePreparedIsKeptAndClampedOnceTheLengthIsKnown) {
    for (const auto& [target, expected] : {std::pair{4.0, 4.0}, std::pair{25.0, 10.0}}) {
        ClockVideoSettings s = tenSeconds();
        s.prepareAfterTicks = 2;
        ClockVideoPlayer player(s);
        player.seek(target);
        // Before the length is known even 25 is read back as given; the clamp to 10 comes with the
        // tick that prepares.
        EXPECT_EQ(player.time(), target);
        player.tick(0);
        player.tick(0);
        EXPECT_TRUE(player.isPrepared());
        EXPECT_EQ(player.time(), expected);
    }
}

TEST(VideoClockPlayerTest, EndIsReachedOnceAndPlayStartsOver) {
    ClockVideoPlayer player(tenSeconds(), {.autoplay = true});
    VideoEventLog log(player);
    player.tick(0);
    // 15 s of ticks for a 10 s video: the end is reached on the 20th, and the ten after it must
    // neither report it again nor move time on.
    for (int i = 0; i < 30; ++i)
        player.tick(0.5);
    EXPECT_EQ(log.count(Kind::EndReached), 1);
    EXPECT_EQ(player.time(), 10);
    EXPECT_FALSE(player.isPlaying());

    player.play();
    // The jump back to 0 happens inside play(), before the next tick.
    EXPECT_EQ(player.time(), 0);
    player.tick(1);
    EXPECT_EQ(player.time(), 1);
    EXPECT_EQ(log.count(Kind::EndReached), 1);
}

TEST(VideoClockPlayerTest, LoopingPlayerWrapsAndReportsEachPass) {
    ClockVideoPlayer player(tenSeconds(), {.autoplay = true, .loop = true});
    VideoEventLog log(player);
    player.tick(0);
    for (int i = 0; i < 9; ++i)
        player.tick(3); // 27 s of a 10 s video
    // Time passes 10 on the fourth tick (12 becomes 2) and again on the seventh (11 becomes 1).
    // What goes past the end is carried into the next pass, which leaves 27 - 20 = 7.
    EXPECT_EQ(log.count(Kind::EndReached), 2);
    EXPECT_NEAR(player.time(), 7, 1e-12);
    EXPECT_TRUE(player.isPlaying());
}

} // namespace

namespace {

TEST(VideoClockPlayerTest, FramePlayersSetFramesAndHearOfSeeksAndNewFrames) {
    ClockVideoPlayer player(tenSeconds(), {.frameEvents = true});
    VideoEventLog log(player);
    // Both answers turn true only with the tick that prepares the player, although setFrame() is
    // already accepted before that.
    EXPECT_FALSE(player.canStep());
    EXPECT_FALSE(player.canSetTime());
    player.setFrame(100); // kept until the rate is known
    player.tick(0);
    EXPECT_TRUE(player.canStep());
    EXPECT_TRUE(player.canSetTime());
    EXPECT_EQ(player.currentFrame(), 100);
    // The order counts: the early setFrame() is carried out only after the player has reported
    // itself ready, and the seek is reported before the frame it leads to.
    EXPECT_EQ(log.kinds(),
              (std::vector{Kind::Prepared, Kind::FirstFrameReady, Kind::SeekCompleted, Kind::FrameReady}));
    EXPECT_EQ(log.events.back().frame, 100);

    log.events.clear();
    player.tick(0); // the same frame again: nothing new
    EXPECT_TRUE(log.events.empty());
    player.setFrame(7);
    player.tick(0);
    EXPECT_EQ(player.currentFrame(), 7);
    // The player was never started, so the new frame comes from the seek alone and not from
    // playback.
    EXPECT_EQ(log.kinds(), (std::vector{Kind::SeekCompleted, Kind::FrameReady}));
}

TEST(VideoClockPlayerTest, OtherPlayersRaiseNoFrameEvents) {
    ClockVideoPlayer player(tenSeconds(), {.autoplay = true});
    VideoEventLog log(player);
    player.tick(0);
    player.seek(2);
    // A seek and five steps of one frame each would give both kinds of event with frameEvents on.
    // Without it the log stays at the two events of preparing.
    for (int i = 0; i < 5; ++i)
        player.tick(kFrame);
    EXPECT_EQ(log.kinds(), (std::vector{Kind::Prepared, Kind::FirstFrameReady}));
}

} // namespace
