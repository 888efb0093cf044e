#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "game/vehicle/PedalTarget.hpp"

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// The gas pedal, with the engine's start, loop and end sounds.
class GasButtonScript : public engine::Component {
public:
    // ---- set in the scene ----
    VehicleObjects vehicles;
    engine::Ref<DefaultVehicleValues> vehicleValues;
    engine::Ref<platform::AudioSourceComponent> startSound, loopSound, endSound;

    Player_Wheel_Motor_V2* target = nullptr;

    void start() override;
    void update() override;
    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;

private:
    bool pressed_ = false;
    bool loopStarted_ = false;
};

} // namespace paw
