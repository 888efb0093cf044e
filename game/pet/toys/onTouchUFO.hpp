#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Camera;
class Collider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Transform;
class WheelJoint2D;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class activateBreedTouch;
class RandomEventsLogic;

// The UFO (toy 1010): only carried about; it gives no fun.
class onTouchUFO : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<activateBreedTouch> headBodyTouchS;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Rigidbody2D> rigidy;

    bool isBeingHeld = false;
    engine::Vector2 mousePos;

    void fixedUpdate() override;

    void onTouchDown() { isBeingHeld = true; }
    void onTouchUp() { isBeingHeld = false; }
};

} // namespace paw
