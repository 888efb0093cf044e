/*
 * Declares a toy with two sources of motion: a repeating torque kick and a pointer drag. onEnable
 * starts the kicks, and isBeingHeld, set by the touch handlers, gates only the drag.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Camera;
class Collider2D;
class Rigidbody2D;
class Transform;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class activateBreedTouch;
class RandomEventsLogic;

// The rocking horse (toy 1005): it rocks by itself now and then and can be dragged.
class horseRock : public engine::Component {
public:
    static constexpr int toyID = 1005;
    static constexpr float firstRockDelay = 1;

    // ---- set in the scene ----
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<engine::Collider2D> horseyColl;
    engine::Ref<activateBreedTouch> headBodyTouchS;
    // Optional, as it is tested before playing; rigidy and bodyGen are required.
    engine::Ref<platform::AudioSourceComponent> horseySfx;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Rigidbody2D> rigidy;
    // Multiplier for the random torque. At its default of 0 the kicks have no effect, so the scene
    // has to supply a value.
    float addForce = 0;
    engine::Ref<engine::Transform> bodyGen;

    engine::Vector2 mousePos;
    bool isBeingHeld = false;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void fixedUpdate() override;

    void onTouchDown();
    void onTouchUp();
    // Schedules itself again on each run, so one call is enough to keep the rocking going.
    void addForceDelay();
    void disableAllCollidersInteractions();
};

} // namespace paw
