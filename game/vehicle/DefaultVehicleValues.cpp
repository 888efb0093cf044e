/*
 * Looks up what the active vehicle drives with and keeps the count of coins picked in a run. The
 * vehicle comes from BetweenScenesSave and its level from ReturnInfo, unless VehicleLevelTest
 * replaces both with the scene's test values. The coin balance is read from ReturnInfo and shown
 * through the drive of the variant the camera has active. Where one of these objects is absent, a
 * lookup falls back to a default and the text update is skipped.
 */
#include "game/vehicle/DefaultVehicleValues.hpp"

#include "engine/objects/World.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/PersistentService.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/vehicle/CameraController1.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"
#include "game/vehicle/coinWalkLogic.hpp"

namespace paw {

namespace {
using DriveValues = DefaultVehicleValues::DriveValues;

constexpr int kVehicles = 5;
// Levels 0 and 1 share the first row, levels above 9 the last.
constexpr int kRows = 10;
// Cells are as the upgrades were tuned: some fall back as the level rises.
constexpr std::array<std::array<DriveValues, kVehicles>, kRows> kDriveTable{{
    {{{20, 0.6f, 1, 1.0f}, {46, 2, 1, 1.19f}, {65, 2, 1, 2.0f}, {75, 2, 1, 1.44f}, {3500, 2, 1, 2.0f}}},
    {{{25, 0.6f, 1, 1.21f}, {50, 2, 1, 1.21f}, {66, 2, 1, 2.1f}, {76, 2, 1, 1.44f}, {3600, 2, 1, 2.0f}}},
    {{{30, 0.6f, 1, 1.0f}, {53, 2, 1, 1.3f}, {67, 2, 1, 2.2f}, {77, 2, 1, 1.44f}, {3700, 2, 1, 2.0f}}},
    {{{40, 2, 1, 1.17f}, {56, 2, 1, 1.35f}, {68, 2, 1, 2.3f}, {78, 2, 1, 1.44f}, {3800, 2, 1, 2.0f}}},
    {{{41, 2, 1, 1.18f}, {59, 2, 1, 1.55f}, {68, 2, 1, 2.4f}, {79, 2, 1, 1.44f}, {3900, 2, 1, 2.0f}}},
    {{{42, 2, 1, 1.19f}, {59, 2, 1, 1.65f}, {68, 2, 1, 2.5f}, {80, 2, 1, 1.44f}, {4000, 2, 1, 2.0f}}},
    {{{43, 2, 1, 1.21f}, {59, 2, 1, 1.7f}, {69, 2, 1, 2.6f}, {81, 2, 1, 1.44f}, {4000, 2, 1, 2.0f}}},
    {{{43, 2, 1, 1.23f}, {59, 2, 1, 1.8f}, {70, 2, 1, 2.0f}, {82, 2, 1, 1.44f}, {4000, 2, 1, 2.0f}}},
    {{{43, 3, 1, 1.25f}, {60, 2, 1, 1.85f}, {71, 2, 1, 2.0f}, {83, 2, 1, 1.44f}, {4000, 2, 1, 2.0f}}},
    {{{44, 3.5f, 1, 1.3f}, {61, 2, 1, 1.9f}, {73, 2, 1, 2.0f}, {84, 2, 1, 1.44f}, {4000, 2, 1, 2.0f}}},
}};
// Answered for a vehicle outside 1 to 5 or a negative level, so such a call does not index outside
// the table.
constexpr DriveValues kNoVehicle{1, 1, 1, 1};

// Vehicle 0 has its level read under vehicle 1's key.
int orFirstVehicle(int vehicle) {
    return vehicle == 0 ? 1 : vehicle;
}
} // namespace

void DefaultVehicleValues::awake() {
    // The first instance keeps the slot; a later one destroys its own game object and returns
    // before it can replace it.
    if (instance && instance != this) {
        world().destroy(gameObject());
        return;
    }
    instance = this;
}

void DefaultVehicleValues::onDestroy() {
    releaseInstance(instance, *this);
}

int DefaultVehicleValues::savedLevel() {
    // The test level is returned as it stands, even 0, and no saved level is read.
    if (VehicleLevelTest) return setVehicleLevelTest;
    return ReturnInfo::E3getInt(keys::vehicleLevel(orFirstVehicle(getActiveVehicleInt())), 0);
}

int DefaultVehicleValues::VehicleLevel(int) {
    // A saved 0 becomes 1, while a test level of 0 stays 0.
    const int level = savedLevel();
    return level == 0 && !VehicleLevelTest ? 1 : level;
}

int DefaultVehicleValues::VehicleLevelGetForSettingVehiclesParam(int) {
    return savedLevel();
}

int DefaultVehicleValues::getActiveVehicleInt() {
    if (VehicleLevelTest) return defaultVehicleTest;
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    return carried ? carried->getActiveVehicle() : 0;
}

DefaultVehicleValues::DriveValues DefaultVehicleValues::getValueForVehicleLevel(int vehicle, int level) {
    if (vehicle < 1 || vehicle > kVehicles || level < 0) return kNoVehicle;
    // Levels count from 1 and rows from 0. Level 0 is raised to 1 and gives row 0, level 3 gives
    // row 2, level 12 is cut to 10 and gives row 9. Vehicle 2 at level 3 thus reads {53, 2, 1,
    // 1.3}.
    const int row = std::min(std::max(level, 1), kRows) - 1;
    return kDriveTable[row][vehicle - 1];
}

void DefaultVehicleValues::onStartGameCoinReset() {
    resetPickedCoins();
}

void DefaultVehicleValues::resetPickedCoins() {
    // The balance is noted as the picked count returns to zero, so getAllCoinsHave can add the
    // two: 120 at the start and 7 picked make 127.
    coinsPicked = 0;
    ReturnInfo* hub = ReturnInfo::Instance();
    coinsOnStart = hub ? hub->getCoinNumber() : 0;
    updateSkateGameCoinsTextTogether();
}

int DefaultVehicleValues::addCoinsPickedSingleValue() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return 0;
    // coinsPicked keeps its value here, so a further call hands the same count to the hub again.
    hub->coinHandler("+", coinsPicked);
    updateSkateGameCoinsTextTogether();
    return hub->getCoinNumber();
}

void DefaultVehicleValues::updateSkateGameCoinsTextTogether() {
    // The text belongs to the drive of the shown variant, so it is reached from the camera by way
    // of its active child. Before the camera has set that child there is nothing to update.
    engine::GameObject* camera = world().find(CameraController1::objectName);
    auto* controller = camera ? camera->getComponent<CameraController1>() : nullptr;
    engine::GameObject* vehicle = controller ? controller->getCorrectActiveVehicleWithLevel() : nullptr;
    auto* drive = vehicle ? vehicle->getComponentInChildren<Player_Wheel_Motor_V2>() : nullptr;
    ReturnInfo* hub = ReturnInfo::Instance();
    if (drive && drive->coinsLogic && hub) drive->coinsLogic->setCoinsTextAllCoinsPass(hub->getCoinNumber());
}

} // namespace paw
