#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/StateField.hpp"

#include <array>

namespace paw {

// A vehicle scene's values: the drive values per vehicle and level, the active vehicle and its
// level, and the coins picked in the current run. One per scene, gone with it.
class DefaultVehicleValues : public engine::Component {
public:
    // Motor torque, wheel friction, suspension, fuel factor.
    using DriveValues = std::array<float, 4>;

    // ---- set in the scene: developer overrides, off in play ----
    bool VehicleLevelTest = false;
    int setVehicleLevelTest = 0;
    int defaultVehicleTest = 0;

    int coinsPicked = 0;
    int coinsOnStart = 0;

    struct PerGame {
        DefaultVehicleValues* instance = nullptr;
    };
    static inline engine::StateField<&PerGame::instance> instance;
    static DefaultVehicleValues* Instance() { return instance; }

    void awake() override;
    void onDestroy() override;

    // The active vehicle's level, 1 for an unsaved one; the argument is not used.
    int VehicleLevel(int ignored = 0);
    // The same without the 1 for an unsaved level.
    int VehicleLevelGetForSettingVehiclesParam(int ignored = 0);
    int getActiveVehicleInt();
    static DriveValues getValueForVehicleLevel(int vehicle, int level);

    void onStartGameCoinReset();
    void resetPickedCoins();
    void onCoinPickup() { ++coinsPicked; }
    int getAllCoinsHave() const { return coinsPicked + coinsOnStart; }
    // Banks the coins picked once more and answers the coin balance then.
    int addCoinsPickedSingleValue();
    void updateSkateGameCoinsTextTogether();

private:
    int savedLevel();
};

} // namespace paw
