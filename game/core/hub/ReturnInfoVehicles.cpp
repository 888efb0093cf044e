/*
 * Holds the walk and vehicle side of the hub: prices, vehicle levels and locks, walk stars and
 * opened levels, metres walked, missed disciplines and belt colours. Prices and colours come from
 * fixed tables with a fallback for unknown input, and progress is read from the save file on each
 * call. Missed disciplines are the exception and live in the preferences.
 */
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include "engine/math/Mathf.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <array>
#include <utility>

namespace paw {

namespace {
// Packs red into the lowest byte and full alpha into the highest: (255, 243, 79) becomes
// 0xFF4FF3FF. Each channel must be within 0 to 255, as a larger one would spill into its
// neighbour.
constexpr ReturnInfo::Color32 rgba(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | (g << 8) | (b << 16) | (0xFFu << 24);
}
constexpr ReturnInfo::Color32 kWhiteBelt = rgba(255, 255, 255);
constexpr std::array<std::pair<int, ReturnInfo::Color32>, 7> kBelts{{{1, kWhiteBelt},
                                                                     {4, rgba(255, 243, 79)},
                                                                     {10, rgba(58, 250, 55)},
                                                                     {20, rgba(82, 154, 255)},
                                                                     {40, rgba(135, 85, 47)},
                                                                     {60, rgba(0, 0, 0)},
                                                                     {100, rgba(225, 31, 31)}}};

constexpr int kVehicles = 5;
// Raising a vehicle from level 1 to 8, then any other level; a last row for other vehicles.
constexpr int kUpgradeColumns = 9;
// One row for each vehicle from 1 to 5, in order. getUpgradeCostVehicle relies on the last row and
// last column being the fallbacks, so new entries must go before them.
constexpr std::array<std::array<int, kUpgradeColumns>, kVehicles + 1> kUpgradeCosts{{
    {30, 45, 60, 65, 55, 55, 90, 90, 100},
    {50, 65, 85, 100, 65, 65, 90, 90, 90},
    {90, 110, 125, 150, 100, 100, 120, 120, 120},
    {150, 480, 625, 625, 625, 625, 625, 625, 825},
    {150, 480, 480, 625, 625, 625, 625, 625, 625},
    {100, 100, 100, 100, 100, 100, 100, 100, 100},
}};
constexpr std::array<int, kVehicles> kBuyCosts{100, 450, 950, 2800, 6500};
constexpr int kOtherBuyCost = 100;

bool isVehicle(int vehicle) {
    return vehicle >= 1 && vehicle <= kVehicles;
}
} // namespace

void ReturnInfo::setVehicelLevelOneIfZero() {
    for (int vehicle = 1; vehicle <= kVehicles; ++vehicle) {
        const std::string key = keys::vehicleLevel(vehicle);
        // A missing key and a stored 0 both read as 0 and become 1, the first level in the upgrade
        // table. Higher levels are left alone, so repeated calls do no harm.
        if (E3getInt(key, 0) == 0) E3saveInt(key, 1);
    }
}

void ReturnInfo::setLevelStarNumber(int levelNumber, int stars) {
    E3saveInt(keys::numbered(keys::walkStarLevel, levelNumber), stars);
}

int ReturnInfo::getLevelStarNumber(int levelNumber) {
    return E3getInt(keys::numbered(keys::walkStarLevel, levelNumber), 0);
}

void ReturnInfo::setLevelsOpened(int level) {
    // The highest opened level only goes up. Reopening a lower or equal level writes nothing and
    // does not mark the save as new for the server.
    if (walkLevelsOpened() >= level) return;
    setHasSavedSomethingNewForServer();
    E3saveInt(keys::walkMaxLevel, level);
}

int ReturnInfo::walkLevelsOpened() {
    return E3getInt(keys::walkMaxLevel, 0);
}

// Vehicle 3 at level 2 uses row 2, column 1 and costs 110. At level 9 the level is no longer
// listed, so the last column gives 120. An unknown vehicle costs 100 at every level.
int ReturnInfo::getUpgradeCostVehicle(int levelNumber, int VehicleNumber) {
    const auto& row = kUpgradeCosts[isVehicle(VehicleNumber) ? VehicleNumber - 1 : kVehicles];
    const bool listed = levelNumber >= 1 && levelNumber < kUpgradeColumns;
    return row[listed ? levelNumber - 1 : kUpgradeColumns - 1];
}

// Vehicle numbers start at 1 and the table at 0, so vehicle 2 costs 450. Numbers outside 1 to 5
// cost 100.
int ReturnInfo::getBuyVehicleCost(int VehicleNumber) {
    return isVehicle(VehicleNumber) ? kBuyCosts[VehicleNumber - 1] : kOtherBuyCost;
}

void ReturnInfo::setVehicleUnlocked(int n) {
    E3saveInt(keys::vehicleState(n), 1);
}

void ReturnInfo::setVehicleLocked(int n) {
    E3saveInt(keys::vehicleState(n), 0);
}

int ReturnInfo::isVehicleUnlocked(int n) {
    return E3getInt(keys::vehicleState(n), 0);
}

void ReturnInfo::deleteMetersWalkedToday() {
    E3saveInt(keys::metersToday, 0);
}

int ReturnInfo::getMetersTodayWalked() {
    return E3getInt(keys::metersToday, 0);
}

int ReturnInfo::getMetersAllTimeWalked() {
    return E3getInt(keys::metersAllTime, 0);
}

void ReturnInfo::saveMetersWalkedToday(int minutes) {
    E3saveInt(keys::metersToday, getMetersTodayWalked() + minutes);
}

void ReturnInfo::saveMetersWalkedAllTime(int minutes) {
    E3saveInt(keys::metersAllTime, getMetersAllTimeWalked() + minutes);
}

int ReturnInfo::instanceSaveMetersGet() {
    return E3getInt(keys::instanceMetersSave, 0);
}

void ReturnInfo::saveInstanceSaveMetersOnStart() {
    E3saveInt(keys::instanceMetersSave, instanceSaveMetersGet());
}

// Rounds to the nearest whole number: 7 minutes make 39.55 and give 40.
int ReturnInfo::calulateCalloriesPerMinute(int minutes) {
    constexpr double kCaloriesPerMinute = 5.65;
    return engine::Mathf::roundToInt(static_cast<float>(minutes * kCaloriesPerMinute));
}

int ReturnInfo::getDisciplineMissed(int discipline) {
    return device::preferences().getInt(keys::numbered(keys::missedDiscipline, discipline), 0);
}

void ReturnInfo::saveMissedDiscipline(int discipline, int hasMissed) {
    device::preferences().setInt(keys::numbered(keys::missedDiscipline, discipline), hasMissed);
    device::preferences().save();
}

int ReturnInfo::getRoutinesDone() {
    return E3getInt(keys::RoutineDoneCount, 0);
}

// The number must equal a listed count exactly: 10 gives green, while 11 is not listed and gives
// white.
ReturnInfo::Color32 ReturnInfo::getBeltColor(int levelSet) {
    for (const auto& [count, colour] : kBelts)
        if (count == levelSet) return colour;
    return kWhiteBelt;
}

} // namespace paw
