/*
 * Puts the pet to bed with the light switch and checks where the video stops, what is saved and
 * how a poke ends the sleep. Sleep supplies the walk to the bedroom and the light tap for the
 * per-breed test, and Bedtime reuses them with one fixed breed. The pet has to be idling before
 * the light is pressed, because a busy pet refuses it. Times are video seconds, mostly checked to
 * within one frame.
 */
#include "tests/game/pet/video/PetFixture.hpp"

#include "engine/objects/World.hpp"
#include "game/care/sleep/lightSwitchLogic.hpp"
#include "game/care/sleep/sleepWakeUpLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"

namespace paw::test {
namespace {

constexpr double kFrame = 1.0 / 60;

struct SleepCase {
    const char* breed;
    double leadInSeek; // the petting lead-in, where falling asleep starts
    double pose;       // the pose frame's own time
};

struct Sleep : PetFixture, ::testing::WithParamInterface<SleepCase> {
    void toBedroom() {
        rooms().ChangeDirectBedroomHouse();
        // The room change settles the bedroom loop over a few frames.
        game.advance(2);
        runUntil([this] { return pet->isInMainLoop(); }, 2);
    }
    bool asleepSaved() { return ReturnInfo::Instance()->getStatesPet(1) == 1; }
    bool pressLight() { return game.tap("lightSwitchBtn"); }
};

TEST_P(Sleep, TheLightOffPlaysTheLeadInAndPausesOnThePose) {
    const SleepCase& c = GetParam();
    readyAs(c.breed);
    toBedroom();
    ASSERT_TRUE(pressLight());
    EXPECT_TRUE(pet->getIsSleeping());
    runUntil([this] { return pet->starPettingStartAtLoop || !video().isPlaying(); }, 1);
    EXPECT_NEAR(video().time(), c.leadInSeek, kFrame);
    EXPECT_GE(video().time(), c.leadInSeek - 1e-6);
    runUntil([this] { return !video().isPlaying(); }, 3);
    EXPECT_GE(video().time(), c.pose - 1e-6);
    EXPECT_LT(video().time(), c.pose + kFrame);
    EXPECT_TRUE(asleepSaved());
    EXPECT_FALSE(pet->sleepStartVid);
    EXPECT_FALSE(voice().isPlaying());
    // No touch while the pet sleeps in the dark.
    EXPECT_FALSE(pet->activateBreedTouchS->sleepGeneral->activeSelf());
    EXPECT_FALSE(pet->activateBreedTouchS->BorderCollie->activeSelf());
}

// A frame number times 0.0417084 is that frame's time, and the lead-in seek adds 0.1: 1352 *
// 0.0417084 + 0.1 = 56.489757, while the pose is 1368 * 0.0417084 = 57.057091. For shibainu the
// pose is frame 1074, about 1.99 s after its lead-in, which fits the 3 s wait in the test.
INSTANTIATE_TEST_SUITE_P(Breeds, Sleep,
                         ::testing::Values(SleepCase{"bordercolli", 56.489757, 57.057091},
                                           SleepCase{"shibainu", 1024 * 0.0417084 + 0.1, 44.794822}),
                         [](const auto& info) { return std::string(info.param.breed); });

// These tests run under TEST_F, where GetParam() has no value, so the breed is fixed in SetUp.
struct Bedtime : Sleep {
    void SetUp() override {
        Sleep::SetUp();
        readyAs("bordercolli");
    }
};

TEST_F(Bedtime, FromPettingThePoseComesAtOnceWithoutTheLeadIn) {
    toBedroom();
    pet->startPettingVoids();
    pet->callGoToSleep();
    // 1368 * 0.0417084 is the 57.057091 used elsewhere; this path seeks with extraTime added, so
    // it lands past the frame's own time.
    const double pose = 1368 * pet->onFrameTime + pet->extraTime;
    EXPECT_NEAR(video().time(), pose, 1e-9);
    game.advance(DogPlayLogic::pauseVidDelaySeconds + kFrame);
    EXPECT_FALSE(video().isPlaying());
    EXPECT_LE(video().time(), pose + kFrame + 1e-6);
    EXPECT_TRUE(asleepSaved());
    EXPECT_FALSE(pet->sleepStartVid);
}

TEST_F(Bedtime, AStartAsleepSeeksExactlyBeforeThePose) {
    ReturnInfo::Instance()->saveStatesPet(1, 1);
    rooms().bedRoomSetOnStart();
    // The seek is 57.057091 - 0.1, well after the lead-in at 56.489757, so the pet does not fall
    // asleep a second time.
    EXPECT_NEAR(video().time(), 56.957091, 1e-6);
    runUntil([this] { return !video().isPlaying(); }, 1);
    EXPECT_GE(video().time(), 57.057091 - 1e-6);
    EXPECT_LT(video().time(), 57.057091 + kFrame);
}

TEST_F(Bedtime, APokeWithTheLightOnWakesThePetBackToIdleOnce) {
    toBedroom();
    ASSERT_TRUE(pressLight());
    runUntil([this] { return !video().isPlaying(); }, 3);
    game.advance(1);
    ASSERT_TRUE(pressLight());
    EXPECT_TRUE(asleepSaved());
    auto& poke = *pet->activateBreedTouchS->sleepGeneral->getComponent<sleepWakeUpLogic>();
    // The number of pokes needed is left open: the loop stops at the first one that clears the
    // saved state, and four must be enough.
    for (int i = 0; i < 4 && asleepSaved(); ++i)
        poke.wakeUp();
    EXPECT_FALSE(asleepSaved());
    EXPECT_FALSE(pet->getIsSleeping());
    EXPECT_TRUE(video().isPlaying());
    EXPECT_TRUE(pet->startAtAndGoToMainLoopBool);
    EXPECT_EQ(pet->startAtAndGoToMainLoopEndFrame, pet->seekTime(pet->touchbozanjenazajlength));
    runUntil([this] { return pet->isInMainLoop(); }, 5);
    EXPECT_FALSE(pet->startAtAndGoToMainLoopBool);
    EXPECT_TRUE(pet->activateBreedTouchS->BorderCollie->activeSelf());
    EXPECT_FALSE(pet->activateBreedTouchS->sleepGeneral->activeSelf());
    // Once: idling on, it does not fall back into the segment.
    game.advance(3);
    EXPECT_FALSE(pet->startAtAndGoToMainLoopBool);
    EXPECT_TRUE(pet->isInMainLoop());
}

TEST_F(Bedtime, TheLightStaysOnWhileThePetIsBusy) {
    toBedroom();
    pet->CommandReactionSit();
    // One frame has to run so that the pet's current position has left the idle loop before the
    // switch is pressed.
    game.frame();
    ASSERT_TRUE(pressLight());
    EXPECT_FALSE(pet->getIsSleeping());
    EXPECT_EQ(ReturnInfo::Instance()->isLightOn(), 1);
    EXPECT_TRUE(pet->callShowHideButtons->lightSwitchLogicS->failSound_NOFF->activeSelf()) << "the refusal";
}

} // namespace
} // namespace paw::test
