#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class Player_Wheel_Motor_V2;

// The sensor of the pet riding the vehicle: what it touches and picks up, with its sounds.
class dogReactionColider : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<platform::AudioSourceComponent> coinSound, hitSound, cropSound, woodSound, fuelSound,
        fliesSound, cloudSound;

    engine::Ref<Player_Wheel_Motor_V2> scriptPlayer; // on the parent, found at the first frame

    void start() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void onCollisionExit2D(const engine::Collision2D& collision) override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
