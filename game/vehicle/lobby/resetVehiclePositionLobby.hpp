#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw {

class ChangeVehicleScript;
class VehicleUpgradeLogic;

// The vehicle screen's set-up: the carousel and the upgrade panel refreshed, the vehicles put away.
class resetVehiclePositionLobby : public engine::Component {
public:
    static constexpr float handDelay = 0.5f;

    // ---- set in the scene ----
    engine::Ref<ChangeVehicleScript> changeVehicle;
    engine::Ref<VehicleUpgradeLogic> upgrade;
    engine::Ref<engine::GameObject> backButton;
    std::array<engine::Ref<engine::GameObject>, 5> lobbyVehicles;

    void onEnable() override;
    void startThisTest();
    void callThis();

private:
    void delayedHand();
};

} // namespace paw
