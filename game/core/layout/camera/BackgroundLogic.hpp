#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw::engine {
class Camera;
class Transform;
} // namespace paw::engine

namespace paw {

class CameraBlur;

// The match game's background: one of nine pictures, drawn at random, that slides with the camera
// and blurs in a while after it appears, more on wider screens.
class BackgroundLogic : public engine::Component {
public:
    float blurSpeed = 0;                    // set in the scene: blend per second
    float zDepthMove = 0;                   // set in the scene: the background's z
    engine::Ref<CameraBlur> postScript;     // set in the scene
    engine::Ref<engine::Camera> mainCamera; // set in the scene
    engine::Ref<engine::Transform> transy;  // set in the scene
    engine::Ref<engine::GameObject> b1, b2, b3, b4, b5, b6, b7, b8, b9; // set in the scene
    float blurSet = 0;
    bool startLerping = false;
    float lerpy = 0;
    float t = 0;

    void onEnable() override;
    void lateUpdate() override;
    void startBluring() { startLerping = true; }
    // The target blur for the screen's width.
    float calculateBlur() const;
    void moveBackgroundToCamera();

private:
    std::array<engine::Ref<engine::GameObject>*, 9> pictures();
    void setBlur(float amount);
};

} // namespace paw
