#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// The poops' sound, a little different every time.
class playFartOnTouch : public engine::Component {
public:
    static constexpr float lowestPitch = 0.7f, highestPitch = 2.0f;

    engine::Ref<platform::AudioSourceComponent> sfx;

    void playOnClickFarty();
};

} // namespace paw
