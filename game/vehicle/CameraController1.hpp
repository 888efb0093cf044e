#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"

#include <string_view>

namespace paw {

// A vehicle level's camera, on "Main Camera": it shows the active vehicle's variant and follows it.
class CameraController1 : public engine::Component {
public:
    static constexpr std::string_view objectName = "Main Camera";

    // The active vehicle's variant.
    // TODO(vehicle): not built yet
    engine::Ref<engine::GameObject> child;

    // How the camera follows, written by the drive at take-off and landing.
    // TODO(vehicle): not built yet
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

    // TODO(vehicle): not built yet
    engine::GameObject* getCorrectActiveVehicleWithLevel() const { return child.get(); }
};

} // namespace paw
