/*
 * Checks small settings components one at a time, on objects made for the test in a bare "Parts"
 * scene. A test wires the component's fields by hand, lets a frame pass where something has to
 * start or an animator has to move, and then reads the objects the component was wired to. The log
 * and the screen's frame rate reach beyond the scene, so those tests capture the one and put back
 * the other.
 */
#include "tests/game/core/effects/EffectsFixture.hpp"

#include "tests/support/CapturedLog.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/behaviours/animation/buttons/resetState.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/settings/Use60fps.hpp"
#include "game/core/settings/VsyncOff.hpp"
#include "game/core/settings/logginSet.hpp"
#include "game/core/settings/onEnableSaveSharedPref.hpp"
#include "game/core/settings/physics2dSetting.hpp"
#include "game/core/settings/sliderShowValue.hpp"
#include "game/core/settings/stateSet.hpp"
#include "game/core/settings/turnMusicOnOff.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <spdlog/spdlog.h>

namespace paw::test {
namespace {

using engine::AnimatorController;
using engine::GameObject;

struct SettingsParts : EffectsFixture {
    void SetUp() override {
        EffectsFixture::SetUp();
        loadScene("Parts");
    }

    // "idle" goes to "opened" on "open".
    engine::Animator& doorAnimator(GameObject& on) {
        return on.addComponent<engine::Animator>(AnimatorController::Builder()
                                                     .state("idle", 1, true)
                                                     .state("opened", 1, true)
                                                     .transitionFromAny("opened")
                                                     .onTrigger("open")
                                                     .build());
    }
    platform::AudioSourceComponent& playingSource(GameObject& on) {
        auto& source = on.addComponent<platform::AudioSourceComponent>();
        // A looping clip does not run out, so a source found silent was paused by the code under
        // test and not by the end of the clip.
        source.setClip(platform::AudioSourceComponent::loadClip(music::happyvile));
        source.setLoop(true);
        source.play();
        return source;
    }
};

TEST_F(SettingsParts, StateSetActsByKind) {
    struct Row {
        int kind;
        bool objectShown;
        bool sourceEnabled;
        std::string_view state;
    };
    // Kind 0 hides the object, 1 disables the source and 2 fires the "open" trigger, each leaving
    // the other two alone. The last row shows that an unlisted number such as 7 changes nothing.
    for (const Row& row : {Row{0, false, true, "idle"}, Row{1, true, false, "idle"},
                           Row{2, true, true, "opened"}, Row{7, true, true, "idle"}}) {
        // New objects for each row, so that what one kind switched does not carry over into the
        // next.
        GameObject& button = object("button");
        GameObject& target = object("target");
        auto& set = button.addComponent<stateSet>();
        set.objectToDisable = &target;
        set.audioSource = &button.addComponent<platform::AudioSourceComponent>();
        set.animator = &doorAnimator(button);
        // This frame lets the animator settle in "idle"; the one after the call gives the trigger
        // time to move it.
        game.frame();

        set.extraSetOnClick(row.kind, "open");
        game.frame();
        EXPECT_EQ(target.activeSelf(), row.objectShown) << row.kind;
        EXPECT_EQ(set.audioSource->enabled(), row.sourceEnabled) << row.kind;
        EXPECT_EQ(set.animator->currentStateName(), row.state) << row.kind;
    }
}

TEST_F(SettingsParts, StateSetTogglesBackOnTheSecondClick) {
    auto& set = object("button").addComponent<stateSet>();
    // Here the kind comes from the component's own field, not from an argument as with
    // extraSetOnClick. No frame is needed between the clicks, because the enabled flag changes
    // within the call.
    set.sampleEnumValue = stateSet::sampleEnum::audioSourceEnabled;
    set.audioSource = &set.gameObject().addComponent<platform::AudioSourceComponent>();
    set.onClickChangeState("");
    EXPECT_FALSE(set.audioSource->enabled());
    set.onClickChangeState("");
    EXPECT_TRUE(set.audioSource->enabled());
}

TEST_F(SettingsParts, TurnMusicOnOffSwapsTheLookAndPausesTheSource) {
    auto& button = object("soundButton").addComponent<turnMusicOnOff>();
    button.audioSFX = &object("audioSFX");
    button.musicSFX = &object("musicSFX");
    button.imageCross = &object("imageCross");
    // Hidden by hand to match the on state in which the button starts.
    button.imageCross->setActive(false);
    button.audioPetSfx = &playingSource(button.gameObject());

    // The first click turns the sound off, the second on, and the third shows that a resumed
    // source can be paused again. The cross is the reverse of the two icons throughout.
    for (bool on : {false, true, false}) {
        button.onClick();
        EXPECT_EQ(button.onOff, on);
        EXPECT_EQ(button.audioSFX->activeSelf(), on);
        EXPECT_EQ(button.musicSFX->activeSelf(), on);
        EXPECT_EQ(button.imageCross->activeSelf(), !on);
        EXPECT_EQ(button.audioPetSfx->isPlaying(), on);
    }
}

TEST_F(SettingsParts, ResetStateClearsOnlyTheButtonTriggers) {
    // Entering "pressed" resets the triggers; "click" would lead on to "again", "other" to "elsewhere".
    GameObject& button = object("button");
    // The three button triggers share the target "again", so a single look at the state name
    // catches any of them that survived the reset.
    auto& animator = button.addComponent<engine::Animator>(AnimatorController::Builder()
                                                               .state("idle", 1, true)
                                                               .state("pressed", 1, true)
                                                               .onEnter(resetState{})
                                                               .state("again", 1, true)
                                                               .state("elsewhere", 1, true)
                                                               .transition("idle", "pressed")
                                                               .onTrigger("press")
                                                               .transition("pressed", "again")
                                                               .onTrigger("click")
                                                               .transition("pressed", "again")
                                                               .onTrigger("in")
                                                               .transition("pressed", "again")
                                                               .onTrigger("normalclick")
                                                               .transition("pressed", "elsewhere")
                                                               .onTrigger("other")
                                                               .build());
    game.frame();
    // All four are set before a frame runs, so the other three are still pending when "press"
    // leads into "pressed". That is the moment at which they have to be cleared.
    for (std::string_view trigger : {"press", "click", "in", "normalclick"})
        animator.setTrigger(trigger);
    game.frame();
    ASSERT_EQ(animator.currentStateName(), "pressed");
    // One more frame gives a surviving trigger its chance to lead on to "again"; without it the
    // next check would prove little.
    game.frame();
    EXPECT_EQ(animator.currentStateName(), "pressed") << "the presses made on the way are gone";

    // Starting from "idle" again, 0.1 seconds leave room for both moves, into "pressed" and on to
    // "elsewhere". The second happens only if "other" outlives the entry into "pressed".
    animator.play("idle");
    for (std::string_view trigger : {"press", "other"})
        animator.setTrigger(trigger);
    game.advance(0.1);
    EXPECT_EQ(animator.currentStateName(), "elsewhere") << "other triggers stay";
}

TEST_F(SettingsParts, SliderShowValueWritesTheValue) {
    GameObject& o = world().createUIObject("slider");
    auto& shower = o.addComponent<sliderShowValue>();
    shower.sliderIs = &o.addComponent<engine::Slider>();
    shower.textSet = &world().createUIObject("value", &o.transform()).addComponent<engine::Text>();
    // The range has to reach below zero, or the slider would clamp -20 and -12.25 before they are
    // shown.
    shower.sliderIs->setMinValue(-80);
    struct Row {
        float value;
        std::string_view shown;
    };
    // Whole numbers are shown without a decimal point, and 0.1f, which binary cannot hold exactly,
    // is still written in its short form.
    for (const Row& row : {Row{-20, "-20"}, Row{0.5f, "0.5"}, Row{-12.25f, "-12.25"}, Row{0.1f, "0.1"}}) {
        shower.sliderIs->setValue(row.value);
        shower.setText();
        EXPECT_EQ(shower.textSet->text(), row.shown);
    }
}

TEST_F(SettingsParts, LogginSetSilencesTheLogFromItsCreation) {
    CapturedLog log;
    // Being heard first shows that the capture works; otherwise the absence of the second message
    // would prove nothing.
    spdlog::info("SettingsParts.before: heard");
    object("logging").addComponent<logginSet>();
    // No frame has run since the component was added, so the silence must begin with the adding
    // itself, and it holds even for an error.
    spdlog::error("SettingsParts.after: not heard");
    EXPECT_TRUE(log.contains("SettingsParts.before"));
    EXPECT_FALSE(log.contains("SettingsParts.after"));
}

TEST_F(SettingsParts, DeviceSettingsAtTheFirstFrame) {
    // Starts from 30 so that a rate of 60 can only be the component's doing.
    engine::Screen::setTargetFrameRate(30);
    object("fps").addComponent<Use60fps>();
    game.frame();
    EXPECT_EQ(engine::Screen::targetFrameRate(), 60);
    object("vsync").addComponent<VsyncOff>();
    game.frame();
    EXPECT_EQ(engine::Screen::targetFrameRate(), -1);

    for (bool disable : {true, false}) {
        // Set to the opposite of the expected result, so the check fails unless the component
        // changes it: with disable true, the setting has to go from true to false.
        world().physics().setQueriesStartInColliders(disable);
        object("physics").addComponent<physics2dSetting>().queriesStartInCollidersDisable = disable;
        game.frame();
        EXPECT_EQ(world().physics().queriesStartInColliders(), !disable);
    }
    // The frame rate is held in static state outside the scene, so it is put back by hand for
    // whatever runs next.
    engine::Screen::reset();
}

TEST_F(SettingsParts, ShowingOnEnableSaveSharedPrefCountsAsPlaying) {
    // The mark is kept per breed, so the key is built with the current one.
    const std::string key = keys::forBreed(onEnableSaveSharedPref::dailyKey, ReturnInfo::getBreed);
    GameObject& toy = object("toy");
    // Hidden before the component is added, so that the adding does not enable it yet. The value
    // stays 0 until the toy is shown, and only then becomes 1.
    toy.setActive(false);
    toy.addComponent<onEnableSaveSharedPref>();
    EXPECT_EQ(game.preferences().getInt(key), 0);
    toy.setActive(true);
    EXPECT_EQ(game.preferences().getInt(key), 1);
}

} // namespace
} // namespace paw::test
