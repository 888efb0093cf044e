#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Camera;
class Collider2D;
class Text;
class WheelJoint2D;
} // namespace paw::engine

namespace paw {

// An earlier driving controller: pedals on a fuel timer, a zoom that follows the speed, a jump and
// the course's contacts.
class playerControllerNew : public engine::Component {
public:
    static constexpr float jumpUpAfter = 0.1f, jumpAgainAfter = 2;

    // ---- set in the scene ----
    float startingFuelTime = 10;
    bool isMobile = true;
    float maxSpeed = 500;
    float Acceleration = 20;
    float MaxCamerSize = 8, DefaultCameraSize = 5, zoomSpeed = 1;
    float jumpDownForce = 5, jumpUpForce = 50;
    engine::Ref<engine::WheelJoint2D> wheelJoint;
    engine::Ref<engine::Collider2D> wheelCollider;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Text> fuelText, speedText, maxSpeedText;

    float currentFuelTime = 0;
    bool moveForward = false, moveReverse = false;
    float direction = 1;
    float speed = 0;
    bool zoomOut = false, zoomIn = false;
    bool jumping = false;
    int count = 0;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    void gasDown();
    void brakeDown();
    // Releasing either pedal.
    void pedalUp();

private:
    void motorOff();
    void setMotorSpeed(float degreesPerSecond);
    void measureSpeed();
    void zoom();
    void jumpWhenAsked();
    void catSpeed(engine::GameObject& cat);
};

} // namespace paw
