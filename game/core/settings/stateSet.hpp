#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// A button's one action, chosen in the scene: show or hide an object, switch an audio source, or
// set an animator trigger.
class stateSet : public engine::Component {
public:
    enum class sampleEnum { objectShown = 0, audioSourceEnabled = 1, animatorTrigger = 2 };

    // Set in the scene.
    sampleEnum sampleEnumValue = sampleEnum::objectShown;
    engine::Ref<engine::GameObject> objectToDisable;
    engine::Ref<platform::AudioSourceComponent> audioSource;
    engine::Ref<engine::Animator> animator;

    void onClickChangeState(std::string_view setTrigger);
    // The same with the kind given by the caller (a number of sampleEnum; others do nothing).
    void extraSetOnClick(int extraSet, std::string_view setTrigger);

private:
    void changeState(sampleEnum kind, std::string_view setTrigger);
};

} // namespace paw
