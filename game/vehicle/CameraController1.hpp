#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"
#include "game/vehicle/PedalTarget.hpp"

#include <array>
#include <string>
#include <string_view>

namespace paw {

// A vehicle level's camera, on "Main Camera": it shows the active vehicle's variant for its level
// and follows it every physics step, holding its height through a jump.
class CameraController1 : public engine::Component {
public:
    static constexpr std::string_view objectName = "Main Camera";
    static constexpr int kVehicles = 5;
    static constexpr int kVariants = 4;

    // ---- set in the scene ----
    float defaultCamSpeed = 1;
    float speed = 0.5f; // the settle rate after a jump
    VehicleObjects Vehicle; // Vehicle1 to Vehicle5

    // ---- copied from the level's developer overrides ----
    bool VehicleLevelTest = false;
    int setVehicleLevelTest = 0;
    int defaultVehicle = 0;

    // ---- set up at the first frame ----
    engine::Ref<engine::GameObject> child;  // the active variant
    engine::Ref<engine::GameObject> player; // what the camera follows
    engine::Vector3 offset;
    int currentVehicleLevel = 0;
    int activeVehicleInt = 0;
    float differenceY = 0;
    float fraction = 0;
    engine::Vector3 des;

    // How the camera follows, written by the drive at take-off and landing.
    struct PerGame {
        float smoothSpeed = 1;
        bool normal = true;
        bool changeCam = false;
        bool adjustBack = false;
        bool yes = true;
        engine::Vector2 beforeJump;
    };
    static inline engine::StateField<&PerGame::smoothSpeed> smoothSpeed;
    static inline engine::StateField<&PerGame::normal> normal;
    static inline engine::StateField<&PerGame::changeCam> changeCam;
    static inline engine::StateField<&PerGame::adjustBack> adjustBack;
    static inline engine::StateField<&PerGame::yes> yes;
    static inline engine::StateField<&PerGame::beforeJump> beforeJump;

    void start() override;
    void fixedUpdate() override;

    // The extra life: upright, a little ahead and above, tank full, motor off.
    void newlifeAfterAdsRotateBack();
    engine::GameObject* returnVehicleObject() const;
    engine::GameObject* getCorrectActiveVehicleWithLevel() const { return child.get(); }

private:
    void setUpVehicle();
    void follow(engine::GameObject& target);
};

} // namespace paw
