/*
 * Small steps that skip references left empty, plus the start mode, which is kept in
 * BetweenScenesSave so that a reloaded scene can read it.
 */
#include "game/vehicle/IntroSteps.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/behaviours/animation/AnimationResources.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <string>

namespace paw::intro {

int startMode() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    // Without the carried object the mode is play, so neither the movie nor the tutorial starts.
    return carried ? carried->startMorT : play;
}

void setStartMode(int mode) {
    // Without the carried object the mode is dropped, and startMode goes on answering play.
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->startMorT = mode;
}

void loadButtonControllers(const engine::Ref<engine::GameObject>& gas,
                           const engine::Ref<engine::GameObject>& brake) {
    const auto controller = animationResources::load(gasController);
    // If the controller can't be loaded, both pedals keep the one they have.
    if (!controller) return;
    for (const auto* pedal : {&gas, &brake})
        if (*pedal)
            if (auto* animator = (*pedal)->getComponent<engine::Animator>())
                animator->setController(controller);
}

void say(const engine::Ref<platform::AudioSourceComponent>& woof, const engine::Ref<engine::Text>& cloudText,
         std::string_view line) {
    playSound(woof);
    if (cloudText) cloudText->setText(std::string(line));
}

void playSound(const engine::Ref<platform::AudioSourceComponent>& sound) {
    if (sound) sound->play();
}

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void reloadIn(engine::World& world, int mode) {
    // The mode must be stored before the load, because the new scene's start chooses its branch
    // from it.
    setStartMode(mode);
    world.loadScene(world.sceneIndex(world.activeSceneName()));
}

} // namespace paw::intro
