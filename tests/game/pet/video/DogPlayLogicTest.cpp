/*
 * Checks the pet's video playback: the frame tables of the breeds, the idle loop, single segments,
 * lead-ins with loops, the garden loop, pauses for ads, and video errors. The table tests load the
 * home themselves and read the pet before its video is ready, while the others use the fixture and
 * step the game by frames. Tables hold frame numbers, but playback runs in seconds; seekTime turns
 * a frame into frame * 0.0417084 + 0.1. Several tests depend on static state such as the breed and
 * isMain, which they set or restore themselves.
 */
#include "tests/game/pet/video/PetFixture.hpp"

#include "app/StateDump.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <functional>

namespace paw::test {
namespace {

// ---- tables and time base ----

// The home's pet of a breed, wired as the home wires it, its tables loaded as it starts.
DogPlayLogic& homePetAs(TestGame& game, std::string_view breed) {
    // The breed must be chosen before the scene loads, because the pet picks its table as it
    // starts; the check below makes sure loading did not change it.
    ReturnInfo::getBreed = std::string(breed);
    game.loadScene(sceneNames::MainActivity);
    EXPECT_EQ(ReturnInfo::getBreed, breed);
    return *game.world().findObjectOfType<DogPlayLogic>();
}

// mainStart, mainEnd, duration and startRemove are compared with the pet's frame values; limit and
// the three delays are in seconds.
struct BreedCase {
    std::string breed;
    double mainStart, mainEnd, limit;
    float welcome, food, tooth, duration, startRemove;
};

// The limit is the seek times of start and end added together: (6 * 0.0417084 + 0.1) + (626 *
// 0.0417084 + 0.1) = 26.559709, and for shibainu, with 11 and 901, 38.238061. It therefore lies a
// little beyond the end frame's own time. Poodle has no table and must match the first breed in
// all columns.
TEST(DogPlayLogicTables, EachBreedLoadsItsTableAndTheOthersLoadTheFirst) {
    TestGame game;
    const BreedCase cases[] = {
        {"bordercolli", 6, 626, 26.559709, 5.5472f, 16.8085f, 2.8779f, 620, 6},
        {"shibainu", 11, 901, 38.238061, 5.4638f, 20.0200f, 4.2960f, 905, 11},
        {"poodle", 6, 626, 26.559709, 5.5472f, 16.8085f, 2.8779f, 620, 6},
    };
    for (const BreedCase& c : cases) {
        SCOPED_TRACE(c.breed);
        DogPlayLogic& pet = homePetAs(game, c.breed);
        // Nothing runs before the video is ready, so the pet is not idling yet.
        EXPECT_FALSE(pet.videoPlayerPrepared);
        EXPECT_EQ(pet.currentFrame, 0);
        EXPECT_FALSE(pet.isInMainLoop());
        EXPECT_EQ(pet.breed, c.breed);
        EXPECT_EQ(pet.mainloopstartat, c.mainStart);
        EXPECT_EQ(pet.mainlooplength, c.mainEnd);
        EXPECT_NEAR(pet.mainLoopLimitFrame, c.limit, 1e-6);
        EXPECT_NEAR(pet.getWelcomeStartDelay(), c.welcome, 1e-4);
        EXPECT_NEAR(pet.getFoodLenghtDelay(), c.food, 1e-4);
        EXPECT_NEAR(pet.returnToothDelay(), c.tooth, 1e-4);
        EXPECT_EQ(DogPlayLogic::mainDuration, c.duration);
        EXPECT_EQ(DogPlayLogic::mainFramesStartRemove, c.startRemove);
        // Loading the breed's frames again gives the same, and the limit stays what was computed.
        const double limit = pet.mainLoopLimitFrame;
        // A value no table uses, so the reload has to put the right one back.
        pet.mainloopstartat = 99;
        pet.setTimesForPets();
        EXPECT_EQ(pet.mainloopstartat, c.mainStart);
        EXPECT_EQ(pet.mainLoopLimitFrame, limit);
        // In the main loop: from its seek time to the limit, both included.
        pet.stopGardenLoop();
        const double start = pet.seekTime(c.mainStart);
        // currentFrame holds seconds here, despite its name. The four points sit on and just
        // outside both ends of the range, where a strict comparison would show.
        for (auto [t, inside] :
             {std::pair{start - 1e-6, false}, {start, true}, {limit, true}, {limit + 1e-6, false}}) {
            pet.currentFrame = t;
            EXPECT_EQ(pet.isInMainLoop(), inside) << t;
        }
    }
    // getBreed is static, so the next test would otherwise start with the last breed of the table.
    ReturnInfo::getBreed = breeds::borderCollie;
}

TEST(DogPlayLogicTables, AnUnknownBreedKeepsAnEmptyGardenTableSoItsGardenLoopIsAPoint) {
    TestGame game;
    DogPlayLogic& pet = homePetAs(game, "poodle");
    pet.gardenStartAsMainTest();
    // An empty entry counts as frame 0, and 0 * 0.0417084 + 0.1 leaves 0.1 for both ends. After
    // this call the two fields hold seconds and no longer frame numbers.
    EXPECT_EQ(pet.mainloopstartat, 0.1f);
    EXPECT_EQ(pet.mainlooplength, 0.1f);
    ReturnInfo::getBreed = breeds::borderCollie;
}

TEST(DogPlayLogicTables, TheSecondBreedsRollOverAndSpeakAreOneStretch) {
    TestGame game;
    DogPlayLogic& pet = homePetAs(game, "shibainu");
    EXPECT_EQ(pet.rollstartat, pet.voicestartat);
    EXPECT_EQ(pet.endTime(pet.rolllength), pet.endTime(pet.voicelength));
    EXPECT_EQ(pet.sleepPauseTime, pet.touchbozanjelength);
    ReturnInfo::getBreed = breeds::borderCollie;
}

// ---- the player ----

TEST_F(PetFixture, TheIdleLoopWrapsOnTheFirstFrameAtOrAfterItsEnd) {
    becomeReady();
    // Cleared so that the check at the end proves the wrap sets it again.
    DogPlayLogic::isMain = false;
    double before = video().time();
    // Thirty seconds are enough, because one pass lasts 26.109458 - 0.350250, about 25.76 s. The
    // loop leaves as soon as the time jumps back, with before holding the last time ahead of the
    // wrap.
    for (int i = 0; i < 30 * 60; ++i) {
        game.frame();
        if (video().time() < before) break;
        before = video().time();
    }
    // The end is frame 626 without the extra 0.1, so 626 * 0.0417084 = 26.109458. The last time
    // seen must lie below it by no more than one frame.
    EXPECT_LT(before, 26.109458);
    EXPECT_GE(before + kFrame + 1e-9, 26.109458);
    EXPECT_NEAR(video().time(), 0.350250, 1e-6);
    EXPECT_TRUE(DogPlayLogic::isMain);
}

TEST_F(PetFixture, APlayOnceSegmentSeeksAtOnceAndIsBackInIdleOnItsEnd) {
    becomeReady();
    pet->playOnceThenIdle(pet->seekTime(pet->toucheadstartat), pet->endTime(pet->toucheadlength));
    EXPECT_NEAR(video().time(), 53.695294, 1e-6);
    EXPECT_FALSE(pet->toMainLoop);
    // After 59 frames the video is at about 54.6786 and still in the segment; the 60th takes it to
    // about 54.6953, past the end, so the return to idle shows right there.
    game.advance(59 * kFrame);
    EXPECT_GT(video().time(), 54);
    game.frame();
    EXPECT_EQ(video().time(), pet->mainloopstartat);
    EXPECT_TRUE(pet->toMainLoop);
    EXPECT_FALSE(pet->startAtAndGoToMainLoopBool);
}

TEST_F(PetFixture, AnEndAlreadyPassedReturnsNextFrameAndAnEqualTimeTriggers) {
    becomeReady();
    // The end lies before the start, so the segment is over as soon as it is first looked at.
    pet->playOnceThenIdle(100, 50);
    game.frame();
    EXPECT_EQ(video().time(), pet->mainloopstartat);

    // With the video paused the clock stays at exactly 100, which tests equality: reaching the end
    // counts as passing it.
    video().pause();
    pet->playOnceThenIdle(100, 100);
    game.frame();
    EXPECT_EQ(pet->currentFrame, 100);
    EXPECT_EQ(video().time(), pet->mainloopstartat);
}

TEST_F(PetFixture, ALeadInRunsIntoItsLoopWhichRepeatsUntilEnded) {
    becomeReady();
    pet->playLeadInThenLoop(pet->seekTime(pet->standstartat), pet->seekTime(pet->waitstartat),
                            pet->seekTime(pet->waitlength));
    // The loop runs from frame 3074 to frame 3369, both with the 0.1 added, which makes a pass of
    // about 12.3 s.
    EXPECT_NEAR(pet->goToNewLoopFrameStartLoop, 128.311622, 1e-6);
    EXPECT_NEAR(pet->goToNewLoopFrameEndLoop, 140.615600, 1e-6);
    // The first pass contains the lead-in and the second does not. Both must jump back to the
    // start of the loop, never to the start of the lead-in.
    for (int pass = 0; pass < 2; ++pass) {
        double before = video().time();
        while (video().time() >= before) {
            before = video().time();
            game.frame();
        }
        EXPECT_GE(before + kFrame + 1e-9, 140.615600);
        EXPECT_EQ(video().time(), pet->goToNewLoopFrameStartLoop);
    }
    EXPECT_FALSE(DogPlayLogic::isMain);
}

TEST_F(PetFixture, PlayToIdleNeverWrapsOnTheWayAndReturnsAtThePaddedEnd) {
    becomeReady();
    // A loop is set up first so that playToIdle has something to cancel; if it stayed active, the
    // video could jump back to the wait.
    pet->playLeadInThenLoop(pet->seekTime(pet->standstartat), pet->seekTime(pet->waitstartat),
                            pet->seekTime(pet->waitlength));
    pet->playToIdle(pet->seekTime(pet->foodstartat), pet->seekTime(pet->foodlength));
    // Frame 3913 gives 163.304969 and frame 4316 gives 180.113454. Both ends go through seekTime,
    // so the segment keeps its true length of 16.808485 s, the first breed's food delay.
    EXPECT_NEAR(video().time(), 163.304969, 1e-6);
    double before = video().time();
    while (video().time() >= before) {
        before = video().time();
        game.frame();
    }
    EXPECT_LT(before, 180.113454);
    EXPECT_GE(before + kFrame + 1e-9, 180.113454);
    EXPECT_EQ(video().time(), pet->mainloopstartat);
    EXPECT_TRUE(pet->toMainLoop);
    EXPECT_TRUE(DogPlayLogic::isMain);
}

// ---- rooms ----

TEST_F(PetFixture, OutdoorsTheGardenIdleIsTheMainLoopButNotInIt) {
    becomeReady();
    rooms().position = 6;
    pet->gardenStartAsMainTest();
    EXPECT_NEAR(video().time(), 183.116459, 1e-6);
    EXPECT_NEAR(pet->mainlooplength, 188.997344, 1e-6);
    EXPECT_EQ(pet->triggerName, "outdoors");
    // The loop checks work on the position noted during a frame, so one has to run after the seek.
    game.frame();
    EXPECT_FALSE(pet->isInMainLoop());
    EXPECT_TRUE(pet->isInGardenLoop());
    EXPECT_TRUE(pet->boolCanShowHelper());
    // The garden loop lasts about 5.88 s, so 6 s takes the video past its end and back to the
    // start.
    game.advance(6);
    EXPECT_GE(video().time(), 183.116459);
    EXPECT_LT(video().time(), 188.997344);
}

TEST_F(PetFixture, BackIndoorsTheIdleGoesOnWhereItIsOrRestartsFromOutside) {
    becomeReady();
    game.advance(3);
    const double t = video().time();
    // Without a garden loop to stop, the call must leave both the time and this pose alone; "sit"
    // would show a reset to "lay".
    pet->setShadowAnim("sit");
    pet->stopGardenLoop();
    EXPECT_EQ(video().time(), t);
    EXPECT_EQ(pet->triggerName, "sit");

    pet->gardenStartAsMainTest();
    game.frame();
    pet->stopGardenLoop();
    EXPECT_NEAR(video().time(), 0.350250, 1e-6);
    EXPECT_EQ(pet->triggerName, "lay");
    EXPECT_FALSE(pet->gardenStart);
}

TEST_F(PetFixture, AfterAnAdASleepingPetStaysPausedInTheBedroom) {
    becomeReady();
    // The sleep flag is stored under the breed's name; together with room 3 it keeps the video
    // paused when the ad is over.
    game.preferences().setInt("sleepbordercolli", 1);
    rooms().position = 3;
    game.advance(1);
    pet->pauseVideoPlayForAdds();
    const double t = video().time();
    pet->resumeVideoPlayForAdds();
    game.advance(2);
    EXPECT_EQ(video().time(), t);
    EXPECT_FALSE(video().isPlaying());

    // The same call with the flag cleared starts the video again, so it was the sleep that held
    // it.
    game.preferences().setInt("sleepbordercolli", 0);
    pet->resumeVideoPlayForAdds();
    game.advance(1);
    EXPECT_TRUE(video().isPlaying());
    EXPECT_TRUE(pet->bedroomIs);
}

TEST_F(PetFixture, AfterAnAdOutdoorsThePetIdlesInTheGardenLoopAndItsLoopSilencesTheVoice) {
    becomeReady();
    rooms().position = 6;
    pet->pauseAudio();
    pet->gardenStartAsMainTest();
    pet->pauseVideoPlayForAdds();
    pet->resumeVideoPlayForAdds();
    EXPECT_TRUE(pet->gardenStart);
    EXPECT_FALSE(pet->videoPlayerPrepared);
    EXPECT_NEAR(video().time(), 183.116459, 1e-6);
    // Six seconds cover at least one wrap of the 5.88 s garden loop, and that wrap has to stop the
    // voice.
    game.advance(6);
    EXPECT_TRUE(pet->isInGardenLoop());
    EXPECT_FALSE(voice().isPlaying());
}

TEST_F(PetFixture, TheVoiceFollowsSeeksExceptOutsideTheBedroomInGardenMode) {
    becomeReady();
    struct Case {
        bool gardenStart, bedroomIs, playing;
        bool playingAfter, moved;
    };
    // Outside garden mode, or in the bedroom, the voice moves with the seek. In garden mode
    // elsewhere, a playing voice is paused where it was, while a silent one starts at the new
    // time. In the bedroom a silent voice starts as well.
    const Case cases[] = {
        {false, false, true, true, true},  {false, false, false, false, true},
        {true, false, true, false, false}, {true, false, false, true, true},
        {true, true, true, true, true},    {true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.gardenStart << c.bedroomIs << c.playing);
        pet->gardenStart = c.gardenStart;
        pet->bedroomIs = c.bedroomIs;
        voice().play();
        voice().setTime(1);
        // Paused only after its time is set, so all rows start from 1 and a result of 5 shows that
        // the seek moved it.
        if (!c.playing) voice().pause();
        pet->seekAudio(5);
        EXPECT_EQ(voice().isPlaying(), c.playingAfter);
        EXPECT_NEAR(voice().time(), c.moved ? 5 : 1, 1e-3);
    }
}

TEST_F(PetFixture, OnlyTheSecondFocusGainUnlocksTheRoomSwitcher) {
    becomeReady();
    game.advance(1);
    ASSERT_TRUE(pet->isInMainLoop());
    rooms().setClickableSwitcher(false);
    // Focus is lost and regained twice with a frame after each change, so the pet sees them as
    // separate events.
    for (bool unlocked : {false, true}) {
        world().setFocused(false);
        game.frame();
        world().setFocused(true);
        game.frame();
        EXPECT_EQ(rooms().isClickableSwitcher(), unlocked);
    }
}

TEST_F(PetFixture, FortySecondsInTheHomeTheStateDumpShowsThePetOnAnIdleFrame) {
    becomeReady();
    game.advance(40);
    const nlohmann::ordered_json dump = app::dumpState(world());
    // The lambda calls itself, which needs a named std::function. The pointers it returns lead
    // into dump, so dump has to outlive surface.
    std::function<const nlohmann::ordered_json*(const nlohmann::ordered_json&)> find =
        [&](const nlohmann::ordered_json& o) -> const nlohmann::ordered_json* {
        if (o["name"] == "Background_NOFF") return &o;
        for (const auto& child : o["children"])
            if (auto* found = find(child)) return found;
        return nullptr;
    };
    const nlohmann::ordered_json* surface = nullptr;
    for (const auto& root : dump["objects"])
        if (!surface) surface = find(root);
    ASSERT_NE(surface, nullptr);
    const int frame = (*surface)["videoFrame"];
    // After 40 s the 25.76 s loop has wrapped at least once, so a frame from 6 to 626 also shows
    // that it came back correctly.
    EXPECT_GE(frame, 6);
    EXPECT_LE(frame, 626);
}

// ---- failures ----

TEST_F(PetFixture, TheSecondBreedWithoutItsFileReportsLoadFailedAndShowsThePopUp) {
    // Goes home without waiting for readiness, since a video that fails to load would never get
    // there.
    goHome("shibainu");
    game.advance(1);
    expectVideoError("LoadFailed");
}

TEST_F(PetFixture, ADamagedVideoReportsDecodeFailed) {
    // The error is planted before the home loads, so the first attempt to play already meets it.
    game.device().clockVideos->error = "damaged";
    game.device().clockVideos->errorCode = platform::VideoError::DecodeFailed;
    goHome("bordercolli");
    game.advance(1);
    expectVideoError("DecodeFailed");
}

} // namespace
} // namespace paw::test
