#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// A sound button: each click pauses or resumes a source and swaps the button's look.
class turnMusicOnOff : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<platform::AudioSourceComponent> audioPetSfx;
    engine::Ref<engine::GameObject> audioSFX;
    engine::Ref<engine::GameObject> musicSFX;
    engine::Ref<engine::GameObject> imageCross;
    bool onOff = true;

    void onClick();
};

} // namespace paw
