#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

// The jigsaw's button-sound player: its buttons sound through it, and the jigsaw's sound switch
// mutes it.
class PlayButtonSound : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<platform::AudioSourceComponent> Sound;

    void SetMute(bool b);
    // From the start, stopping the sound first when it still plays.
    void PlaySound();
};

} // namespace paw
