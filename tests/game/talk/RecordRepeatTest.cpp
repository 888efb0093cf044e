/*
 * Plays the parrot's record and repeat stage in a running home, tapping objects by name, advancing
 * game time and reading back the mixer, the click counters and the animators. RecordRepeat saves a
 * volume, reaches the home and waits for the pet's main loop; open() and close() then bracket a
 * visit to the stage. The master volume ties the tests together: it goes quiet for recording and
 * playback, and has to return to the saved level on each way out that is tested. ParrotStage adds
 * a dressed pet, to check that the stage takes the apparel off and puts it back.
 */
#include "tests/game/core/flow/StartupFixture.hpp"
#include "tests/game/talk/TalkFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "game/ads/device/AndroidPermissions.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/core/settings/volumeSettingsDo.hpp"
#include "game/minigames/parrotGameLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/touch/setAnimatorForHatsBreed.hpp"
#include "game/pet/touch/setDogApperalOnStart.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/recordRepeatLogic.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioService.hpp"
#include "platform/audio/AudioSource.hpp"
#include "scenes/home/pet/HomeRecordRepeat.hpp"

#include <cmath>
#include <limits>

namespace paw::test {
namespace {

using Logic = recordRepeatLogic;
namespace ranges = scenes::home::recordRepeatRanges;

// A returning player past level 7 in the home, the parrot game one tap away; the player's saved
// volume is -6 dB, so that a restored level tells from the game's default.
struct RecordRepeat : StartupFixture {
    static constexpr float kSavedDb = -6;

    void SetUp() override {
        StartupFixture::SetUp();
        // Written before reachHome(), so the home comes up with the player's level already stored.
        // The checks against kSavedDb rest on this order.
        game.preferences().setFloat(keys::volume, kSavedDb);
        reachHome();
        // The null test matters because the condition is asked repeatedly and may run before the
        // hub holds its DogPlayLogic.
        runUntil([this] { return hub().dogPlayLogicS && hub().dogPlayLogicS->isInMainLoop(); }, 3);
        game.advance(DogPlayLogic::followUpDelay + kSlack);
        ReturnInfo::Instance()->E3saveInt("featureState7", 1);
    }
    // The flag is static and outlives this test's game, so it is cleared for the next test.
    void TearDown() override { DogPlayLogic::tutorialRunning = false; }

    // Searched anew on each call and dereferenced unchecked, so this and the helpers built on it
    // work only while the home is loaded.
    MainButtonsLogic& hub() { return *world().findObjectOfType<MainButtonsLogic>(); }
    Logic& logic() { return *hub().parrotMainLogic; }
    platform::AudioService& audio() { return *game.device().audio; }
    // A parameter the mixer does not know reads as NaN, which equals nothing, so a comparison with
    // it fails instead of passing on a default of 0.
    float mixer(std::string_view name) {
        return audio().mixer().parameter(name).value_or(std::numeric_limits<float>::quiet_NaN());
    }
    float master() { return mixer(platform::AudioMixer::kMasterVolume); }
    bool playing() { return logic().audioSource().isPlaying(); }
    int recordPresses() {
        return AchievementsLogic::instance->getIntegerAmountForAchivID(Logic::recordAchievement);
    }
    parrotGameLogic& parrot() { return *logic().parrotLogicGet; }
    // The mouth is chosen when the parrot game starts and is null before that, so call this only
    // after open().
    std::string mouth() { return parrot().talkMouthObject->currentStateName(); }
    // A failed assertion here leaves only tap(), and the test runs on. The 0.1 that passes after a
    // tap counts in the timings below.
    void tap(std::string_view name) {
        ASSERT_TRUE(game.tap(name)) << name;
        game.advance(0.1);
    }
    void open() {
        // The home's menu, where the parrot button is: a press after a closing may only settle it.
        for (int press = 0; press < 3 && !world().find("parrotGameB_7"); ++press) {
            // Together with the 0.1 inside tap(), each press gets 0.6 of game time before the
            // button is looked for again.
            tap("ActionButton");
            game.advance(0.5);
        }
        tap("parrotGameB_7");
        ASSERT_TRUE(world().find("parrotGameStuff")) << "the parrot's stage is shown";
    }
    // As the room change and the hub's closing of its games do it.
    void close() {
        hub().onActionButtonClick();
        game.advance(1);
    }
    // The dry levels tell a reset from sliders merely pulled down: a reset gives 1.2 and 1.5,
    // while the flanger and echo sliders at their minimum give 1.
    void expectReset() {
        EXPECT_EQ(mixer(Logic::pitch), 2);
        EXPECT_EQ(mixer(Logic::robotMix), 0);
        EXPECT_EQ(mixer(Logic::flangerWet), 0);
        EXPECT_FLOAT_EQ(mixer(Logic::flangerDry), 1.2f);
        EXPECT_EQ(mixer(Logic::echoWet), 0);
        EXPECT_FLOAT_EQ(mixer(Logic::echoDry), 1.5f);
        EXPECT_EQ(logic().sliderFx5->value(), 2);
        EXPECT_EQ(logic().sliderFx2->value(), ranges::echo.min);
    }
};

TEST_F(RecordRepeat, OpeningResetsTheEffectsStopsTheWhiningAndSaysTheParrotLine) {
    open();
    expectReset();
    DogReactsToTalk& talk = *logic().dogReactsScript;
    EXPECT_FALSE(talk.whineEnabled);
    EXPECT_FALSE(talk.isInvoking("WhineSystem"));
    // The cloud takes the line a moment later.
    game.advance(0.5);
    EXPECT_TRUE(isLineOf("parrotGameStart", game.text("DogSayText"))) << game.text("DogSayText");

    // Moves pitch, echo and flanger off their reset values, so the second expectReset() passes
    // only if opening the stage again resets them.
    logic().sliderFx5->setValue(1);
    logic().sliderFx2->setValue(ranges::echo.max);
    logic().sliderFx3->setValue(ranges::flanger.max);
    close();
    open();
    expectReset();
}

TEST_F(RecordRepeat, ARecordingLeftAloneStopsAtFifteenSecondsAndPlaysAtOnce) {
    open();
    tap("recBtn");
    EXPECT_TRUE(audio().isRecording());
    EXPECT_EQ(master(), Logic::quietDb);
    // With the 0.1 from tap(), this stops 0.4 short of the limit; the 0.6 further down ends 0.2
    // past it.
    game.advance(Logic::recordingLength - 0.5);
    EXPECT_EQ(logic().countCLickRecord, 1);
    EXPECT_FALSE(playing());
    game.advance(0.6);
    // The counters act as on and off states: the record counter falls back to 0 as the play
    // counter goes to 1, with no press in between.
    EXPECT_EQ(logic().countCLickRecord, 0);
    EXPECT_EQ(logic().countCLickPlay, 1);
    EXPECT_TRUE(playing()) << "the recording plays by itself";
    EXPECT_NEAR(logic().audioSource().clip()->length(), Logic::recordingLength, 0.1);
    // The volume is still down because playback needs the quiet as much as the recording did.
    EXPECT_EQ(master(), Logic::quietDb);
    EXPECT_EQ(mouth(), "talk");
}

TEST_F(RecordRepeat, StoppedByHandItWaitsForPlayThenPlaysAsLongAndGivesTheVolumeBack) {
    open();
    ASSERT_TRUE(AchievementsLogic::instance);
    // The count is compared as a difference, so presses saved earlier do not matter.
    const int pressesBefore = recordPresses();
    tap("recBtn");
    // The tap already used 0.1, so the recording lasts 4 in all, the clip length expected below.
    game.advance(4 - 0.1);
    tap("recBtn");
    EXPECT_FALSE(audio().isRecording());
    EXPECT_EQ(master(), kSavedDb);
    // This idle time must not end up in the clip: its length is still 4 afterwards.
    game.advance(2);
    EXPECT_FALSE(playing()) << "nothing plays before the play press";
    EXPECT_EQ(recordPresses(), pressesBefore + 2) << "both presses count";
    EXPECT_NEAR(logic().audioSource().clip()->length(), 4, 0.05);

    tap("pauseBtn");
    EXPECT_TRUE(playing());
    EXPECT_EQ(master(), Logic::quietDb);
    EXPECT_EQ(mouth(), "talk");
    // Playback is now at 0.1 + 3.7 = 3.8 of 4, so it still sounds; the next 0.3 brings it to 4.1,
    // past the end.
    game.advance(3.7);
    EXPECT_TRUE(playing());
    game.advance(0.3);
    EXPECT_FALSE(playing()) << "stopped after the measured time";
    EXPECT_EQ(logic().countCLickPlay, 0);
    EXPECT_EQ(mouth(), "still");
    EXPECT_EQ(master(), kSavedDb) << "the end of playback gives the player's volume back";
}

TEST_F(RecordRepeat, ASecondPlayPressStopsThePlaybackAndGivesTheVolumeBack) {
    open();
    tap("recBtn");
    game.advance(3);
    tap("recBtn");
    tap("pauseBtn");
    game.advance(1);
    ASSERT_TRUE(playing());
    // Only about 1.1 of a 3.1 long clip has played, so it is this press that stops it and not the
    // clip's end.
    tap("pauseBtn");
    EXPECT_FALSE(playing());
    EXPECT_EQ(master(), kSavedDb);
    // The timed stop has to be cancelled too, or it could fire later and cut off another playback.
    EXPECT_FALSE(logic().isInvoking("stopAudioPlayback"));
}

TEST_F(RecordRepeat, ClosingWhileRecordingEndsTheMicrophoneAndTheNextPressRecords) {
    open();
    tap("recBtn");
    game.advance(3);
    close();
    EXPECT_FALSE(audio().isRecording());
    EXPECT_EQ(master(), kSavedDb);
    // If the timed stop stayed pending, it would fire after the stage is gone and start a playback
    // there.
    EXPECT_FALSE(logic().isInvoking("autoStopAndPlay"));

    open();
    // The same button starts and stops, so this records only if closing put the click counter back
    // to 0.
    tap("recBtn");
    EXPECT_TRUE(audio().isRecording()) << "a new recording, not the stop path";
    EXPECT_EQ(logic().countCLickRecord, 1);
}

TEST_F(RecordRepeat, WithoutThePermissionTheRecordButtonOnlyAsks) {
    game.permissions().set(AndroidPermissions::microphone, false);
    open();
    tap("recBtn");
    EXPECT_FALSE(audio().isRecording());
    // The counter stays at 0, so a later press is still taken as a start and not as a stop.
    EXPECT_EQ(logic().countCLickRecord, 0);
    EXPECT_EQ(game.permissions().requestsOf(AndroidPermissions::microphone), 1);
    EXPECT_EQ(recordPresses(), 0) << "a press without the permission does not count";
    EXPECT_EQ(master(), kSavedDb);
}

struct SliderCase {
    const char* name;
    // A pointer to member, so that the table names a slider without holding one; the loop applies
    // it to the live component.
    engine::Ref<engine::Slider> Logic::*slider;
    float value;
    // Lists only the parameters this value must set. The robot at its minimum, for one, is checked
    // for its mix alone.
    std::vector<std::pair<std::string_view, float>> expected;
};

TEST_F(RecordRepeat, EachSliderSetsItsEffectsParameters) {
    // Echo, robot and flanger each have a case at the range's minimum, where the effect is off,
    // and one above it. The echo at 300 takes 300 as its delay and shares wet and dry 0.5 each; at
    // its minimum wet is 0 and dry 1.
    const SliderCase cases[] = {
        {"pitch", &Logic::sliderFx5, 1.5f, {{Logic::pitch, 1.5f}}},
        {"echo at its minimum",
         &Logic::sliderFx2,
         ranges::echo.min,
         {{Logic::echoWet, 0}, {Logic::echoDry, 1}}},
        {"echo above it",
         &Logic::sliderFx2,
         300,
         {{Logic::echoDelay, 300}, {Logic::echoWet, 0.5f}, {Logic::echoDry, 0.5f}}},
        {"robot above its minimum",
         &Logic::sliderFx4,
         12,
         {{Logic::robotDelay, 12}, {Logic::robotFeedback, 0.9f}, {Logic::robotMix, 1}}},
        {"robot at its minimum", &Logic::sliderFx4, ranges::robot.min, {{Logic::robotMix, 0}}},
        {"flanger above its minimum",
         &Logic::sliderFx3,
         2,
         {{Logic::flanger, 2}, {Logic::flangerWet, 1}, {Logic::flangerDry, 0}}},
        {"flanger at its minimum",
         &Logic::sliderFx3,
         ranges::flanger.min,
         {{Logic::flangerWet, 0}, {Logic::flangerDry, 1}}},
    };
    open();
    tap("EffectsBtn");
    ASSERT_TRUE(world().find("MIXER_NOFF")) << "the effects panel is shown";
    for (const SliderCase& c : cases) {
        engine::Slider& slider = *(logic().*c.slider);
        // Away first, so that the value below is a change.
        slider.setValue(slider.value() == slider.maxValue() ? slider.minValue() : slider.maxValue());
        slider.setValue(c.value);
        for (const auto& [name, value] : c.expected)
            EXPECT_FLOAT_EQ(mixer(name), value) << c.name << ": " << name;
    }
    tap("EffectsBtn");
    EXPECT_FALSE(world().find("MIXER_NOFF")) << "a second press hides it";
}

// The pet on the parrot's stage: a border collie wearing glasses 2 and hat 3.
struct ParrotStage : RecordRepeat {
    // Ids count from 1, while the child objects count from 0: glasses 2 are child 1.
    static constexpr int kGlasses = 2, kHat = 3;

    void SetUp() override {
        RecordRepeat::SetUp();
        // The helpers below reach for the border collie's own objects, so with another breed they
        // would look at the wrong pet.
        ASSERT_EQ(std::string(ReturnInfo::getBreed), petvideo::bordercolli);
        game.preferences().setInt(keys::forBreed("apperalSetItemReturn1", petvideo::bordercolli), kHat);
        game.preferences().setInt(keys::forBreed("apperalSetItemReturn2", petvideo::bordercolli), kGlasses);
        // The home was already built when the two preferences were written, so the pet is dressed
        // again from them here.
        dressing().setBackDogApperal();
    }
    setDogApperalOnStart& dressing() { return *world().findObjectOfType<setDogApperalOnStart>(); }
    engine::Transform& glasses() { return dressing().Apperal2_BorderCollie->transform(); }
    engine::GameObject& piece(int id) {
        return glasses().getChild(static_cast<size_t>(id - 1))->gameObject();
    }
    // The mouth hangs behind the glasses under the same parent, which makes it the last child.
    engine::GameObject& lastChild() { return glasses().getChild(glasses().childCount() - 1)->gameObject(); }
    engine::Animator& overlay() { return *hub().dogPlayLogicS->GlassesAnimatorBase; }
    bool touchZonesShown() { return hub().dogPlayLogicS->activateBreedTouchS->gameObject().activeSelf(); }
    // The button may stay visible; what counts is whether its image still catches taps.
    bool talkButtonTakesTaps() { return hub().talkBtn->getComponent<engine::Image>()->raycastTarget(); }
};

TEST_F(ParrotStage, StartingTakesTheApparelOffAndPutsTheBreedsMouthOn) {
    // Without glasses on at the start, the checks that they are off would prove nothing.
    ASSERT_TRUE(piece(kGlasses).activeSelf());
    open();
    for (int id = 1; id <= setDogApperalOnStart::glassesCount; ++id)
        EXPECT_FALSE(piece(id).activeSelf()) << "glasses " << id;
    // Asks for the parents as well: the mouth would not show if the glasses' parent were hidden
    // along with the pieces.
    EXPECT_TRUE(lastChild().activeInHierarchy()) << "the mouth shows on the pet";
    EXPECT_EQ(&parrot().talkMouthObject->gameObject(), &lastChild());
    // The count takes in every child under the glasses' parent: all the pieces plus the mouth.
    EXPECT_EQ(parrot().countObjects, setDogApperalOnStart::glassesCount + 1);
    EXPECT_FALSE(touchZonesShown());
    EXPECT_FALSE(talkButtonTakesTaps());
}

TEST_F(ParrotStage, StartingTwiceCountsAgainAndPicksTheSameMouth) {
    parrot().startParrotGameOnClick();
    engine::Animator* first = parrot().talkMouthObject.get();
    // A second start must count from zero; adding to the old count would give twice the number and
    // point past the last child.
    parrot().startParrotGameOnClick();
    EXPECT_EQ(parrot().countObjects, setDogApperalOnStart::glassesCount + 1);
    EXPECT_EQ(parrot().talkMouthObject.get(), first);
}

TEST_F(ParrotStage, EndingPutsTheWornApparelBackAndHidesTheMouth) {
    open();
    tap("recBtn");
    game.advance(2);
    tap("recBtn");
    tap("pauseBtn");
    // The stage is closed while the parrot is still talking, so the ending has to deal with a
    // playback under way.
    EXPECT_EQ(mouth(), "talk");
    close();
    EXPECT_TRUE(piece(kGlasses).activeInHierarchy());
    EXPECT_TRUE(
        dressing().Apperal1_BorderCollie->transform().getChild(kHat - 1)->gameObject().activeInHierarchy())
        << "the worn hat";
    EXPECT_FALSE(lastChild().activeSelf());
    EXPECT_TRUE(touchZonesShown());
    EXPECT_TRUE(talkButtonTakesTaps());
}

TEST_F(ParrotStage, StoppingTheHomesActivitiesEndsTheStage) {
    open();
    // Another way out than close(): the game is stopped from outside, and the apparel must return
    // all the same.
    hub().cancelGames->StopAllGames();
    EXPECT_FALSE(world().find("parrotGameStuff"));
    EXPECT_TRUE(piece(kGlasses).activeInHierarchy());
    EXPECT_FALSE(lastChild().activeSelf());
}

TEST_F(ParrotStage, EndingWithoutAStartRestoresTheApparelAndTheOverlay) {
    piece(kGlasses).setActive(false);
    overlay().setBool("jump", true);
    overlay().setBool("down", true);
    // No time passes before endParrotGame(), so this trigger is still waiting when the ending has
    // to call it off.
    overlay().setTrigger("neutral");
    parrot().endParrotGame();
    EXPECT_EQ(parrot().talkMouthObject.get(), nullptr) << "no mouth chosen, none hidden";
    EXPECT_TRUE(piece(kGlasses).activeInHierarchy());
    EXPECT_FALSE(overlay().getBool("jump"));
    EXPECT_FALSE(overlay().getBool("down"));
    // The animator needs time to move before its state can show which trigger it took.
    game.advance(0.1);
    EXPECT_EQ(overlay().currentStateName(), setAnimatorForHatsBreed::headState)
        << "\"neutral\" was called off and \"start\" taken";
}

} // namespace
} // namespace paw::test
