/*
 * Checks the pet's one-shot reactions, discipline reactions and petting by where the video stands.
 * A reaction seeks to its segment, plays to the segment's end and jumps back to the idle loop, so
 * a fall in video time marks its end. Segment times come from frame numbers times the frame
 * length, with a small padding on the start. Side effects such as the shadow trigger, apparel,
 * achievements and spoken lines are checked beside the video. Where a reaction is drawn at random,
 * the test looks for a seed that gives the wanted draw and sets it again just before the call.
 */
#include "tests/game/pet/video/PetFixture.hpp"

#include "engine/math/Random.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/touch/apperalAnimator.hpp"
#include "game/pet/touch/setAnimatorForHatsBreed.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw::test {
namespace {

constexpr double kFrame = 1.0 / 60;

struct Reactions : PetFixture {
    void TearDown() override {
        // Static, and set by the tutorial test; left on, it would change head touches in later
        // tests.
        DogPlayLogic::tutorialRunning = false;
        PetFixture::TearDown();
    }
    // The start-up's first whine tick comes half a second after the ready event.
    void readyAs(std::string_view breed) {
        PetFixture::readyAs(breed);
        // Passes the start-up tick, so that a whine found pending later belongs to the reaction
        // under test.
        game.advance(DogPlayLogic::followUpDelay + kSlack);
    }
    DogReactsToTalk& talk() { return *pet->dogReactsToTalkS; }
    int achieved(int id) { return AchievementsLogic::instance->getIntegerAmountForAchivID(id); }
    bool apparelFollows() { return pet->apperalAnimatorS->hatsUpdate->startUpdating; }
    StartTutorial& tutorial() { return lerpingGlobal::Instance()->zaruScriptGet().startTutorialGet(); }
    // Plays until the video jumps back; returns the time of the last frame before the jump.
    double untilSeekBack() {
        double before = video().time();
        // Gives up after 3600 frames, a minute at 60 frames a second, and then returns the latest
        // time, so a missing jump fails the caller's checks instead of hanging.
        for (int guard = 0; guard < 60 * 60 && video().time() >= before; ++guard) {
            before = video().time();
            game.frame();
        }
        return before;
    }
};

struct OneShotCase {
    const char* breed;
    void (*op)(DogPlayLogic&);
    int startFrame, endFrame;
    const char* shadow; // empty: unchanged
    bool clearsMain;
    bool lowersApparel;
    int headAchievement;
};

struct OneShots : Reactions, ::testing::WithParamInterface<OneShotCase> {};

TEST_P(OneShots, PlayTheirSegmentOnceWithTheirRowsExtras) {
    const OneShotCase& c = GetParam();
    readyAs(c.breed);
    // Set to true first, so that a reaction that clears it can be told from one that leaves it
    // alone.
    DogPlayLogic::isMain = true;
    // Rows with an empty shadow must leave this trigger as it was.
    const std::string shadowBefore = pet->triggerName;
    const int before = achieved(1);
    c.op(*pet);
    EXPECT_NEAR(video().time(), c.startFrame * pet->onFrameTime + pet->extraTime, 1e-6);
    EXPECT_EQ(pet->triggerName, *c.shadow ? std::string(c.shadow) : shadowBefore);
    EXPECT_EQ(DogPlayLogic::isMain, !c.clearsMain);
    EXPECT_EQ(apparelFollows(), !c.lowersApparel);
    EXPECT_EQ(achieved(1) - before, c.headAchievement);
    const double last = untilSeekBack();
    // Together these two bounds say that the last frame shown lies before the end and the next one
    // would reach it: the jump is neither early nor a frame late. The 1e-9 absorbs rounding.
    EXPECT_LT(last, c.endFrame * pet->onFrameTime);
    EXPECT_GE(last + kFrame + 1e-9, c.endFrame * pet->onFrameTime);
    EXPECT_EQ(video().time(), pet->mainloopstartat);
    EXPECT_TRUE(apparelFollows()) << "raised again in idle";
}

// Rows give breed, call, start and end frame, shadow, whether isMain is cleared, whether the
// apparel is lowered, and the achievement gain. The lambdas capture nothing, so they convert to
// the plain function pointer in the row.
INSTANTIATE_TEST_SUITE_P(
    Table, OneShots,
    ::testing::Values(OneShotCase{"bordercolli", [](DogPlayLogic& p) { p.headReaction(); }, 1285, 1311, "",
                                  false, false, 1},
                      OneShotCase{"bordercolli", [](DogPlayLogic& p) { p.CommandReactionSit(); }, 703, 923,
                                  "sitcommand", true, true, 0},
                      OneShotCase{"shibainu", [](DogPlayLogic& p) { p.CommandReactionSit(); }, 1257, 1457,
                                  "sitcommandb", true, true, 0},
                      OneShotCase{"bordercolli", [](DogPlayLogic& p) { p.CommandReactionPaw(); }, 2695, 2836,
                                  "paw", true, true, 0},
                      OneShotCase{"bordercolli", [](DogPlayLogic& p) { p.CommandReactionVoiceToyz(); }, 2925,
                                  2970, "", true, true, 0},
                      // The second breed has no roll of its own: the head reaction, which counts.
                      OneShotCase{"shibainu", [](DogPlayLogic& p) { p.CommandReactionRollRandom(); }, 918,
                                  943, "", false, true, 1}));

TEST_F(Reactions, TheHeadTouchSeeksItsStartAndIsBackOnTheFirstFrameAtOrAfterItsEnd) {
    readyAs("bordercolli");
    pet->headReaction();
    // 1285 × 0.0417084 + 0.1 = 53.695294. The end has no padding: 1311 × 0.0417084 = 54.679712.
    EXPECT_NEAR(video().time(), 53.695294, 1e-6);
    const double last = untilSeekBack();
    EXPECT_LT(last, 54.679712);
    EXPECT_GE(last + kFrame, 54.679712);
    EXPECT_NEAR(video().time(), 0.350250, 1e-6);
}

TEST_F(Reactions, SitWhinesAgainTheSegmentAndASecondLater) {
    readyAs("bordercolli");
    pet->CommandReactionSit();
    EXPECT_TRUE(talk().isInvoking("WhineSystem"));
    // The segment runs from frame 703 to 923: 220 × 0.0417084 = 9.175848 s, plus one second. The
    // checks at 10.15 s and 10.20 s lie on either side.
    game.advance(10.15);
    EXPECT_TRUE(talk().isInvoking("WhineSystem"));
    game.advance(0.05);
    EXPECT_FALSE(talk().isInvoking("WhineSystem")) << "due 10.175848 s after the command";
}

TEST_F(Reactions, AtTutorialStepSixTheHeadTouchAdvancesTheTutorialAndCountsNothing) {
    readyAs("bordercolli");
    DogPlayLogic::tutorialRunning = true;
    tutorial().position = 6;
    const int before = achieved(1);
    pet->headReaction();
    EXPECT_EQ(tutorial().position, 7);
    // Compared before the step is changed, so only the touch at step six is covered.
    EXPECT_EQ(achieved(1), before);
    tutorial().position = 5;
    pet->headReaction();
    EXPECT_EQ(tutorial().position, 5) << "another step stays";
}

TEST_F(Reactions, DisciplineReactionsFollowTheSeededDrawOnlyInTheMainLoop) {
    readyAs("bordercolli");
    struct Draw {
        int value;
        int startFrame;
    };
    // 3 is the head touch and 2 the toy reaction, while 1 and 4 share a segment. The upper bound
    // of the draw is exclusive, so 5 never comes.
    const Draw draws[] = {{3, 1285}, {2, 2925}, {1, 2850}, {4, 2850}};
    for (const Draw& d : draws) {
        SCOPED_TRACE(d.value);
        // A seed whose first draw in [1, 5) is the one wanted.
        uint64_t seed = 0;
        for (;; ++seed) {
            engine::Random::seed(seed);
            if (engine::Random::range(1, 5) == d.value) break;
        }
        runUntil([this] { return pet->isInMainLoop() && pet->toMainLoop; }, 60);
        const int before = achieved(1);
        // Seeded again because the search used up the wanted draw and the wait for idle may have
        // used more.
        engine::Random::seed(seed);
        pet->randomReactionDiscipline();
        EXPECT_NEAR(video().time(), d.startFrame * pet->onFrameTime + pet->extraTime, 1e-6);
        EXPECT_EQ(achieved(1), before) << "the discipline head touch counts nothing";
    }
    // Outside the main loop nothing plays.
    const double during = video().time();
    // The fourth draw's reaction is still playing, so this call comes outside the main loop.
    pet->randomReactionDiscipline();
    EXPECT_EQ(video().time(), during);
    // Started, it repeats every 2.5 s after the first second.
    runUntil([this] { return pet->isInMainLoop() && pet->toMainLoop; }, 60);
    pet->showReactionForDisciplineGame();
    // 0.95 s and 1.05 s bracket the first reaction at one second.
    game.advance(0.95);
    EXPECT_TRUE(pet->isInMainLoop());
    game.advance(0.1);
    EXPECT_FALSE(pet->isInMainLoop());
}

TEST_F(Reactions, PettingLeadInLoopAndTheWayBack) {
    readyAs("bordercolli");
    // Lifted during the lead-in: the lead-in finishes, then the way back from its start to the padded end.
    pet->startPettingVoids();
    game.frame();
    EXPECT_NEAR(video().time(), 56.489757, 1e-6);
    EXPECT_TRUE(DogPlayLogic::startedPetingVid);
    // During the lead-in this does not stop the petting at once: starPetting stays true until the
    // lead-in has played out.
    pet->cancelPettingLoop();
    runUntil([this] { return !pet->starPetting; }, 3);
    // Frame 1453 × 0.0417084 + 0.1. One game frame of tolerance is allowed because the wait ends
    // on a whole frame.
    EXPECT_NEAR(video().time(), 60.702305, kFrame);
    // The end is padded here too: 1490 × 0.0417084 + 0.1 = 62.245516.
    EXPECT_NEAR(pet->startAtAndGoToMainLoopEndFrame, 62.245516, 1e-6);
    const double last = untilSeekBack();
    EXPECT_GE(last + kFrame, 62.245516);
    EXPECT_EQ(video().time(), pet->mainloopstartat);
    EXPECT_FALSE(DogPlayLogic::startedPetingVid);

    // Lifted during the loop: it leaves at once.
    pet->startPettingVoids();
    // Waits for the loop proper, so that the lift below takes the other path and needs just one
    // frame to leave.
    runUntil([this] { return pet->starPettingStartLooping; }, 3);
    game.advance(1);
    EXPECT_TRUE(pet->starPetting) << "the loop repeats while the finger stays";
    pet->cancelPettingLoop();
    game.frame();
    EXPECT_FALSE(pet->starPetting);
    EXPECT_NEAR(video().time(), 60.702305, kFrame);
}

TEST_F(Reactions, ThePettingLineComesOnThreeDrawsInSix) {
    readyAs("bordercolli");
    int lines = 0;
    for (int draw = 0; draw < 6; ++draw) {
        uint64_t seed = 0;
        for (;; ++seed) {
            engine::Random::seed(seed);
            if (engine::Random::range(0, 6) == draw) break;
        }
        // Removes a line left pending by the previous pass, which would otherwise count for this
        // draw.
        talk().cancelInvoke("pettingReactionSayA");
        // Puts back the draw the search consumed. The test relies on the line's draw being the
        // first one the petting makes.
        engine::Random::seed(seed);
        pet->startPettingVoids();
        const bool line = talk().isInvoking("pettingReactionSayA");
        // Draws 3, 4 and 5 bring the line; 0, 1 and 2 do not.
        EXPECT_EQ(line, draw > 2) << draw;
        lines += line;
        pet->callToResetPetting();
    }
    EXPECT_EQ(lines, 3);
}

} // namespace
} // namespace paw::test
