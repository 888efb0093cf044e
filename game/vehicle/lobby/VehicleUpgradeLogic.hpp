#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw::engine {
class Text;
}

namespace paw {

// The lobby's upgrade panel, about the active vehicle: its level, the upgrade or purchase and its cost.
class VehicleUpgradeLogic : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    static constexpr int kVehicles = 5;

    // ---- set in the scene ----
    int MoneyStartValue = 0;
    engine::Ref<engine::Text> moneyHaveTextA, vehicleLevelText, textBtnUpgradeBuy, textUpgradeCost;
    ObjectRef youCanUpgrade, upgradeFx, coinBuy, maxLevelVehicle, LockedText, PlayButton;
    // The lobby's vehicle objects, 1 to 5, each with its four stage children.
    std::array<ObjectRef, kVehicles> lobbyVehicles;

    int currentVehicleLevel = 0;
    int moneyHave = 0;

    void start() override;
    void onEnable() override;

    static int returnVehicleMaxLevel(int vehicle);
    void setUpgradeCost();
    void maxUpgradeReached(bool reached);
    void VehicleSetLevelAndStuff();
    void VehicleSetLevelAndStuffYes(int vehicle);
    void upgradeOnClick();
    // A developer control.
    void resetAllVehicleStats();
    void developeSetStuf() {}

private:
    int activeVehicle() const;
    bool owned(int vehicle) const;
    // Shows the lobby object's stage child for the level, the rider refreshed.
    void showStage(int vehicle, int level);
    void showLevel(int level);
    void showCoins(int coins);
    // What a press on the panel charges: the upgrade at that level, or the price of a locked vehicle.
    int chargeNow(int vehicle, int level) const;
};

} // namespace paw
