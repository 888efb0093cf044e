#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class ParticleSystem;
}

namespace paw {

// Starts a particle effect whenever its object is enabled.
class playParticleOnEnable : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> particleSys; // set in the scene

    void onEnable() override;
};

} // namespace paw
