#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"
#include "game/vehicle/PedalTarget.hpp"

#include <array>

namespace paw {

// A vehicle level's own values and its start, on "OnCreateSetStuff": it shows the active vehicle.
class OnCreateWalkGame : public engine::Component {
public:
    static constexpr std::string_view objectName = "OnCreateSetStuff";
    static constexpr int kVehicles = 5;
    static constexpr int kLevelsDailyBonus = 8;

    // ---- set in the scene ----
    float levelLength = 0;   // along x, in world units
    float timeFor3stars = 0; // seconds
    VehicleObjects Vehicle; // Vehicle1 to Vehicle5

    bool isTest = false;
    int activeVehicleInt = 0;

    // The course length along x, as the drive reads it.
    struct PerGame {
        float levelLengthGet = 0;
    };
    static inline engine::StateField<&PerGame::levelLengthGet> levelLengthGet;

    void start() override;
    float getLevelLength() const { return levelLength; }
};

} // namespace paw
