#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// A bump sound on contacts, five at most in the component's life.
class playAudioOnCollision : public engine::Component {
public:
    engine::Ref<platform::AudioSourceComponent> bumpSfx; // set in the scene
    int countSoundsMAx = 0;

    void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace paw
