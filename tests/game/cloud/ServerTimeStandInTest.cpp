/*
 * Drives the game clock frame by frame to check when CloudGet asks for the time and what the
 * answer leaves in the static unixTime and unixTimeGot. An ask clears the flag, and an answer sets
 * both. The tests set the source's shift, delay and silence before they ask.
 */
#include "tests/support/TestGame.hpp"

#include "game/cloud/CloudGet.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

struct ServerTimeFixture : ::testing::Test {
    TestGame game;
    CloudGet* cloud = nullptr;

    void SetUp() override {
        game.loadScene("SplashyFirstAsyncB");
        cloud = CloudGet::instance;
        ASSERT_NE(cloud, nullptr);
    }
    // unixTime is static and outlives the game, while the first test expects to find it at 0.
    void TearDown() override { CloudGet::unixTime = 0; }
    std::int64_t deviceMilliseconds() { return game.clock().utcMilliseconds(); }
    // An answer carries the device time of the frame it arrived in.
    static constexpr double kFrameMilliseconds = 1000.0 / 60 + 1;
};

TEST_F(ServerTimeFixture, TheStartAsksAndTheAnswerComesAFrameLaterFromTheDeviceClock) {
    EXPECT_FALSE(CloudGet::unixTimeGot);
    EXPECT_EQ(CloudGet::unixTime, 0);
    game.frame();
    EXPECT_TRUE(CloudGet::unixTimeGot);
    EXPECT_EQ(CloudGet::unixTime, deviceMilliseconds());
}

TEST_F(ServerTimeFixture, AShiftedSourceAnswersItsOwnTime) {
    cloud->serverTime.shiftMilliseconds = -86400000;
    cloud->getCloudUnixTime();
    EXPECT_FALSE(CloudGet::unixTimeGot) << "an ask clears the last answer";
    game.frame();
    EXPECT_TRUE(CloudGet::unixTimeGot);
    EXPECT_EQ(CloudGet::unixTime, deviceMilliseconds() - 86400000);
}

TEST_F(ServerTimeFixture, ADelayedSourceAnswersLateAndASilentOneNever) {
    game.frame();
    cloud->serverTime.delaySeconds = 2;
    const std::int64_t asked = deviceMilliseconds();
    cloud->getCloudUnixTime();
    game.advance(1.9);
    EXPECT_FALSE(CloudGet::unixTimeGot);
    game.advance(0.2);
    EXPECT_TRUE(CloudGet::unixTimeGot);
    // The answer lands on a frame, so it may miss the two-second mark by up to one frame, about
    // 17.7 ms with the margin.
    EXPECT_NEAR(CloudGet::unixTime, asked + 2000, kFrameMilliseconds);

    cloud->serverTime.silent = true;
    const std::int64_t last = CloudGet::unixTime;
    cloud->getCloudUnixTime();
    game.advance(130);
    EXPECT_FALSE(CloudGet::unixTimeGot);
    EXPECT_EQ(CloudGet::unixTime, last) << "the last time known stays";
}

TEST_F(ServerTimeFixture, TheTimeIsAskedAgainEveryMinuteAndAtEachResume) {
    const std::int64_t started = deviceMilliseconds();
    game.frame();
    // Lowering the flag by hand makes a later true proof of a new answer. The checks at 59.5 s and
    // 60.5 s then bracket the minute.
    CloudGet::unixTimeGot = false;
    game.advance(59.5);
    EXPECT_FALSE(CloudGet::unixTimeGot);
    game.advance(1.0);
    EXPECT_TRUE(CloudGet::unixTimeGot);
    EXPECT_NEAR(CloudGet::unixTime, started + 60000, 2 * kFrameMilliseconds);

    CloudGet::unixTimeGot = false;
    game.pause();
    // The device clock jumps an hour during the pause, so an exact match after one frame shows a
    // fresh answer.
    game.clock().advance(3600);
    game.resume();
    game.frame();
    EXPECT_TRUE(CloudGet::unixTimeGot);
    EXPECT_EQ(CloudGet::unixTime, deviceMilliseconds());
}

} // namespace
} // namespace paw::test
