#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
class Rigidbody2D;
} // namespace paw::engine

namespace paw {

class activateBreedTouch;
class movePetOnTouch;

// A small pet's facing and its jump over the ghost wall; it also keeps the picture's tilt smooth.
class moveCato : public engine::Component {
public:
    static constexpr float jumpImpulse = 650;
    static constexpr float touchOffFor = 1.5f;
    static constexpr float turnAgainAfter = 0.5f, levelBackFor = 1;
    static constexpr float turnKick = 1;
    static constexpr float facedTurn = 125;
    static constexpr float followFactor = 0.2f, levelFactor = 0.1f;

    enum Turn { Left = 1, Right = 2, Level = 3 };

    // ---- set in the scene ----
    engine::Ref<activateBreedTouch> breedTouchLogicS;
    engine::Ref<movePetOnTouch> movePetonTouchScript;
    engine::Ref<engine::GameObject> moveThisAlso;
    engine::Ref<engine::Rigidbody2D> petRigidBody;

    bool jumpCato = false;
    bool lerpStart = true;
    int algoR = 2;
    float speedZlerp = 1;
    bool levelBackZ = false;
    // Euler angles in degrees; the facing is the y angle.
    engine::Vector3 currentAngle;
    engine::Vector3 targetAngle_90{0, -220, 0};
    engine::Vector3 targetAngle_0;
    float turn1 = 0;
    engine::Vector3 currentAngle3;
    float zAngleFromPhysics = 0;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;

    void jumpHigh();
    void restartPetWalksOnMainLoopFromGhost();
    void rotationHandle(int leftRight);

    // The step of a per-frame smoothing: the shortest way from current to target, times factor.
    static float towardAngle(float current, float target, float factor);

private:
    void flipFacing();
    void turn(float kick);
};

} // namespace paw
