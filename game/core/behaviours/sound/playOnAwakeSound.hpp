#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// Plays a sound whenever its object is enabled.
class playOnAwakeSound : public engine::Component {
public:
    engine::Ref<platform::AudioSourceComponent> audioPlay; // set in the scene

    void onEnable() override;
};

} // namespace paw
