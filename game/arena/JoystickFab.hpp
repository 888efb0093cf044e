#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Transform;
}

namespace paw {

// A touch joystick on its own: its knob follows the finger within a unit of the base.
class JoystickFab : public engine::Component {
public:
    engine::Ref<engine::Transform> rudderTrans; // set in the scene
    bool isRudderDown = false;
    engine::Vector2 joystickVector;

    void requiredReferences(engine::RequiredReferences& refs) const override;
    void fixedUpdate() override;
    void onRudderDown() { isRudderDown = true; }
    void onRudderUp() { isRudderDown = false; }
};

} // namespace paw
