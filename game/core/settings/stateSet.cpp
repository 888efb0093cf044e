/*
 * Two click handlers lead to one switch that performs a single action: the first uses the kind set
 * in the scene, the second a number from the caller. The trigger name matters only to the animator
 * action.
 */
#include "game/core/settings/stateSet.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void stateSet::onClickChangeState(std::string_view setTrigger) {
    changeState(sampleEnumValue, setTrigger);
}

void stateSet::extraSetOnClick(int extraSet, std::string_view setTrigger) {
    // A number outside the enum matches no case below, while 1 toggles the audio source.
    changeState(static_cast<sampleEnum>(extraSet), setTrigger);
}

void stateSet::changeState(sampleEnum kind, std::string_view setTrigger) {
    switch (kind) {
    case sampleEnum::objectShown:
        if (objectToDisable) objectToDisable->setActive(!objectToDisable->activeSelf());
        break;
    case sampleEnum::audioSourceEnabled:
        if (audioSource) audioSource->setEnabled(!audioSource->enabled());
        break;
    case sampleEnum::animatorTrigger:
        if (animator) animator->setTrigger(setTrigger);
        break;
    }
}

} // namespace paw
