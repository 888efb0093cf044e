#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// A coin that clinks on its contacts during its first 5 s only.
class onCollisionSoundCoin : public engine::Component {
public:
    engine::Ref<platform::AudioSourceComponent> playCoinHit; // set in the scene
    bool yes = true;

    void start() override;
    void setNoBool() { yes = false; }
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace paw
