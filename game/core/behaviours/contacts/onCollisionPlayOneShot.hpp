#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Rigidbody2D;
}

namespace paw {

// A body that sounds when it hits something fast enough; gentle touches stay silent.
class onCollisionPlayOneShot : public engine::Component {
public:
    std::string sfxClipName;     // set in the scene
    float volume = 1;            // set in the scene
    float pitch = 1;             // set in the scene
    float minVelocityForSfx = 0; // set in the scene
    engine::Ref<engine::Rigidbody2D> rigidy;

    void start() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace paw
