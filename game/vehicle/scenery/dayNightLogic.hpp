#pragma once

#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"
#include "game/vehicle/scenery/VehicleEntryTrigger.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

// A zone that turns the camera to night, or back to day when it is night.
class dayNightLogic : public VehicleEntryTrigger {
public:
    // ---- set in the scene ----
    engine::Ref<engine::Animator> cameraAnim; // its default state is the night
    bool setNight = false;

    // Outlives the level: the next level's first day zone still turns its camera back.
    struct PerGame {
        bool isNight = false;
    };
    static inline engine::StateField<&PerGame::isNight> isNight;

protected:
    void onVehicleEnter() override;
};

} // namespace paw
