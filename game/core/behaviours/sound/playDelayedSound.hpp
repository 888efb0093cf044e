#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// Plays a sound a while after each enable, and again a while after each call.
class playDelayedSound : public engine::Component {
public:
    float delayPlay = 0;                                     // set in the scene
    engine::Ref<platform::AudioSourceComponent> audioPlayIt; // set in the scene

    void onEnable() override { playAgainOnCall(); }
    void playAgainOnCall();
    void playSound();
};

} // namespace paw
