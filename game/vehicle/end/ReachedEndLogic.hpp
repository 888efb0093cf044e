#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"

namespace paw::engine {
class Camera;
}

namespace paw {

class CameraController1;
class EndLogic;
class Player_Wheel_Motor_V2;

// The finish line of a vehicle level: opens the next level, glides the vehicle to the goal and opens
// the end panel.
class ReachedEndLogic : public engine::Component {
public:
    static constexpr float panelAfter = 4;
    static constexpr float glideSeconds = 10;
    static constexpr float finishViewSize = 7;

    struct PerGame {
        int currentGameWalkLevelIs = 0;
    };
    static inline engine::StateField<&PerGame::currentGameWalkLevelIs> currentGameWalkLevelIs;

    // ---- set in the scene ----
    // The level that reaching this finish opens: level n's finish carries n + 1.
    int levelCurrentToDone = 2;
    engine::Ref<engine::GameObject> endPositionGoTo, bravoCanvas, endPanel;
    engine::Ref<engine::Camera> cameraSetSize;
    engine::Ref<CameraController1> levelCamera;
    float speedC = 2;
    float duration = 2;

    bool onlyOnce = false;
    float startTime = 0;
    engine::Vector3 startPos;
    bool startLerping = false, transition = false;
    float elapsed = 0;
    float ypos1 = 0;
    engine::Ref<engine::GameObject> vehicleToLerp;
    engine::Ref<Player_Wheel_Motor_V2> scriptyToCall;

    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void goSoftlyToFinishLine();

private:
    EndLogic* panel() const;
};

} // namespace paw
