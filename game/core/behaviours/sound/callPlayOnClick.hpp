#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// Plays a button's sound on call.
class callPlayOnClick : public engine::Component {
public:
    engine::Ref<platform::AudioSourceComponent> audioSource; // set in the scene

    void playClickSound();
};

} // namespace paw
