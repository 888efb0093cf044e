#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// Plays a sound a while after it is first enabled, once in its life; playSound plays at any time.
class playDelayedSoundOnStart : public engine::Component {
public:
    float delayPlay = 0;                                     // set in the scene
    engine::Ref<platform::AudioSourceComponent> audioPlayIt; // set in the scene
    bool hasComeToPlay = false;

    void onEnable() override;
    void start() override { hasComeToPlay = false; }
    void playAgainOnCall();
    void playSound();
};

} // namespace paw
