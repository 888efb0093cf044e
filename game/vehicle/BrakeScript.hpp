#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "game/vehicle/PedalTarget.hpp"

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// The brake pedal: it drives the wheel backwards while held.
class BrakeScript : public engine::Component {
public:
    // ---- set in the scene ----
    VehicleObjects vehicles;
    engine::Ref<DefaultVehicleValues> vehicleValues;
    engine::Ref<platform::AudioSourceComponent> brakeSound, startSound, loopSound, endSound;

    Player_Wheel_Motor_V2* target = nullptr;

    void start() override;
    void update() override;
    void onPointerDown(const engine::PointerEvent&) override { onDownLogic(); }
    void onPointerUp(const engine::PointerEvent&) override { onUpLogic(); }
    void onDownLogic();
    void onUpLogic();

private:
    bool pressed_ = false;
};

} // namespace paw
