#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <vector>

namespace paw::engine {
class Camera;
class Collider2D;
class FixedJoint2D;
class GameObject;
class HingeJoint2D;
class Rigidbody2D;
} // namespace paw::engine

namespace paw {

class QuibboToyLogic;
class activateBreedTouch;

// Drag and throw: the toy hangs on a fixed joint from a hand that follows the finger, and flies on
// with its own speed when let go.
class moveThisRigidBodyOnTouch : public engine::Component {
public:
    static constexpr float petIgnoreDelay = 0.2f;
    static constexpr float sfxVolume = 0.8f;
    static constexpr int resetAnchorsStep = 3;

    // ---- set in the scene ----
    engine::Ref<engine::Collider2D> colider;
    engine::Ref<engine::Rigidbody2D> rigidy;
    engine::Ref<engine::FixedJoint2D> fixedToBallJoint;
    engine::Ref<engine::GameObject> moveThisObject;
    engine::Ref<engine::Rigidbody2D> moveForBall;
    engine::Ref<engine::HingeJoint2D> hingeJointA;
    engine::Ref<engine::Camera> cam;
    engine::Ref<QuibboToyLogic> quibboToyLogicS;
    engine::Ref<activateBreedTouch> headBodyTouchS;
    std::vector<engine::Ref<engine::Collider2D>> colidersToIgnoreList, colidersToEnableList;
    bool ignorePetsHeadBodyColl = false;
    bool disableHingeJointOnTouch = false;
    std::string sfxOnPickup, sfxOnRelease;
    float maxForce = 800;
    std::string objectPickUpName{"QuibboFab"};

    bool isBeingHeld = false;
    int countFrames = 0;

    void onEnable() override;
    void fixedUpdate() override;
    void delaySet();

private:
    void pickUp(engine::Vector2 at);
    void letGo();
};

} // namespace paw
