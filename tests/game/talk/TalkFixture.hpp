#pragma once

#include "tests/support/TestGame.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/care/discipline/disciplineTimeGames.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/timedTaskLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/speakerCrossPlatform.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "scenes/home/pet/HomeTalk.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace paw::test {

// Whether the English text is one of the getter's lines: a line is drawn from several.
inline bool isLineOf(std::string_view getter, std::string_view text) {
    const auto in = [&](const auto& families) {
        for (const auto& family : families)
            for (const TextRow& row : family)
                if (row.getter == getter && row.text[0] == text) return true;
        return false;
    };
    return in(LanguageChangeClass::familyRows()) || in(LanguageClassExtra::familyRows());
}

// The talk component on the object with what the home gives it: its speaker, the speech cloud
// (played by the given controller) with its text, the woof, the home's bonus bubble, and the hidden
// bin, routine timer and sponsor plane with the events and routines its wishes look at.
inline DogReactsToTalk& addVoice(engine::World& world, engine::GameObject& object,
                                 std::shared_ptr<const engine::AnimatorController> cloud) {
    auto& talk = object.addComponent<DogReactsToTalk>();
    auto& speaker = object.addComponent<speakerCrossPlatform>();
    talk.speakCrossPlatform = &speaker;
    speaker.dogReactsTalkScript = &talk;
    talk.dogSayCloudAnimator = &object.addComponent<engine::Animator>(std::move(cloud));
    talk.dogSayTextObject =
        &world.createUIObject("DogSayText", &object.transform()).addComponent<engine::Text>();
    auto& woof =
        world.createObject("woofyPlay", &object.transform()).addComponent<platform::AudioSourceComponent>();
    woof.setClip(platform::AudioSourceComponent::loadClip("woof"));
    talk.woofyPlay = &woof;
    speaker.dogyWoofSfx = &woof;
    scenes::home::buildBonusBubble(world, object.transform(), talk);
    const auto hidden = [&](const char* name) {
        engine::GameObject& o = world.createUIObject(name, &object.transform());
        o.setActive(false);
        return &o;
    };
    talk.trashy = hidden("trashy");
    talk.timeDisciplineBtnParent = hidden("timerBtnShow");
    talk.plane_NOFF = hidden("plane_NOFF");
    talk.randomEventsLogicS = &object.addComponent<RandomEventsLogic>();
    talk.disciplineTimeGameS = &object.addComponent<disciplineTimeGames>();
    talk.timedTaskLogicS = &object.addComponent<timedTaskLogic>();
    return talk;
}

// The pet's voice on the first scene's services: the talk component with its speaker, a cloud
// with its text and the woof. Set the player up before build().
struct TalkFixture : ::testing::Test {
    static constexpr int kLevelFourXp = 750;
    TestGame game;
    DogReactsToTalk* talk = nullptr;
    speakerCrossPlatform* speaker = nullptr;

    void player(int age, int xp = kLevelFourXp) {
        game.setReturningPlayer(age);
        game.saveFile().saveInt(keys::forBreed(keys::currentxp, breeds::borderCollie), xp);
    }
    void build() {
        game.loadScene(sceneNames::SplashyFirstAsyncB);
        engine::GameObject& object = game.world().createObject("DogReactsToTalk");
        // The first scene moves on by itself; the voice stays.
        game.world().dontDestroyOnLoad(object);
        talk = &addVoice(game.world(), object,
                         engine::AnimatorController::Builder().state("idle", 1, true).build());
        speaker = talk->speakCrossPlatform.get();
        game.frame();
    }
    void TearDown() override {
        DogPlayLogic::isMain = false;
        DogPlayLogic::tutorialRunning = false;
    }

    // Past the speaker's ready delay.
    void ready() { game.advance(speakerCrossPlatform::kReadyDelay + 0.1); }
    std::string cloud() const { return talk->dogSayTextObject->text(); }
    std::vector<std::string> spoken() {
        std::vector<std::string> lines;
        for (const auto& line : game.speech().spoken())
            lines.push_back(line.text);
        return lines;
    }
    int woofs() { return game.timesPlayed("woof"); }
    ReturnInfo& hub() { return *ReturnInfo::Instance(); }
};

} // namespace paw::test
