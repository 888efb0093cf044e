/*
 * Follows a line from dogsaytext to the cloud, the voice and the woof, and checks what it does to
 * the pending WhineSystem tick. The tests move time themselves, by seconds or by single frames, so
 * two lines can be placed 0.1 s apart and a delay can be measured to the frame.
 */
#include "tests/game/talk/TalkFixture.hpp"

namespace paw::test {
namespace {

struct PetLines : TalkFixture {
    void SetUp() override {
        player(17);
        build();
        ready();
    }
    // Frames until the pending tick fires; the seconds it took.
    std::optional<double> secondsUntilTick(double limit) {
        // Looks after each frame, at 60 to the second. A limit of 7 allows 421 frames, the extra
        // one for a tick due exactly at the limit.
        for (int frames = 1; frames <= static_cast<int>(limit * 60) + 1; ++frames) {
            game.frame();
            if (!talk->isInvoking("WhineSystem")) return frames / 60.0;
        }
        return std::nullopt;
    }
};

TEST_F(PetLines, ALineWithRestartTicksAfterItsWholeSeconds) {
    // The milliseconds are cut to whole seconds, not rounded: 6500 gives 6, 4500 gives 4 and 999
    // gives 0.
    for (auto [awayTime, seconds] : {std::pair{6500, 6.0}, {4500, 4.0}, {999, 0.0}}) {
        talk->dogsaytext("line", false, awayTime, true);
        ASSERT_TRUE(talk->isInvoking("WhineSystem")) << awayTime;
        const auto took = secondsUntilTick(7);
        ASSERT_TRUE(took.has_value()) << awayTime;
        // Due at the whole second; fired in the first frame past it (999 ms: the next frame).
        EXPECT_GE(*took, seconds) << awayTime;
        EXPECT_LT(*took, seconds + 2.0 / 60) << awayTime;
    }
}

TEST_F(PetLines, OnlyTheSecondOfTwoQuickLinesReachesCloudAndVoice) {
    talk->dogsaytext("first", false, 0, false);
    game.advance(0.1);
    talk->dogsaytext("second", false, 0, false);
    // The second line comes while the first is still on its way and replaces it, so the voice gets
    // one text, not two.
    game.advance(1);
    EXPECT_EQ(cloud(), "second");
    EXPECT_EQ(spoken(), std::vector<std::string>{"second"});
}

TEST_F(PetLines, WithTalkOffEachLineWoofsExceptWhines) {
    DogReactsToTalk::talkIsOn = false;
    talk->dogsaytext("first", false, 0, false);
    game.advance(0.1);
    talk->dogsaytext("second", false, 0, false);
    game.advance(1);
    EXPECT_EQ(woofs(), 2);
    talk->dogsaytextWhine("a wish", false, 0, false);
    game.advance(1);
    EXPECT_EQ(woofs(), 2);
    EXPECT_EQ(cloud(), "a wish");
    EXPECT_TRUE(spoken().empty());
}

TEST_F(PetLines, EveryLineCancelsAPendingTick) {
    talk->dogsaytext("wait", false, 6500, true);
    // This line asks for no restart, so the tick of the line before can only be gone by being
    // cancelled.
    talk->dogsaytext("no restart", false, 0, false);
    EXPECT_FALSE(talk->isInvoking("WhineSystem"));
}

TEST_F(PetLines, SayOperationsApplyTheirRowsWhineHandling) {
    // x-stop and stop, then a tick after 3 s (3500 ms).
    talk->invoke("sayEverythingOk", 10, [] {});
    talk->dailyBonusDoneSay();
    EXPECT_FALSE(talk->isInvoking("sayEverythingOk"));
    EXPECT_FALSE(DogReactsToTalk::startWhineSystem);
    EXPECT_TRUE(talk->isInvoking("WhineSystem"));
    // The same English line in every language; resetWhineSystem 7 s later.
    talk->sayOnceAdayGifts();
    game.advance(0.5);
    EXPECT_EQ(cloud(), "Only once a day are we gifted my friend!");
    EXPECT_FALSE(talk->isInvoking("WhineSystem"));
    EXPECT_TRUE(talk->isInvoking("resetWhineSystem"));
    // No hours, no line.
    talk->rewardRetentionDays(0);
    game.advance(0.5);
    EXPECT_EQ(cloud(), "Only once a day are we gifted my friend!");
}

TEST_F(PetLines, TheCatToyTalksFourTimesUntilCancelled) {
    talk->catToyReactionSay();
    game.advance(13);
    const auto afterTwoFollowUps = spoken().size();
    // The opening line and two follow-ups have come by 13 s; the silence in the next 10 s is due
    // to the cancelling.
    EXPECT_EQ(afterTwoFollowUps, 3u);
    talk->cancelCatToySayInvoked();
    game.advance(10);
    EXPECT_EQ(spoken().size(), afterTwoFollowUps);
}

} // namespace
} // namespace paw::test
