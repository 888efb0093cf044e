#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <array>
#include <utility>

namespace paw {

namespace {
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
} // namespace

void ReturnInfo::setVehicelLevelOneIfZero() {
    for (int vehicle = 1; vehicle <= 5; ++vehicle) {
        const std::string key = keys::vehicleLevel(vehicle);
        if (E3getInt(key, 0) == 0) E3saveInt(key, 1);
    }
}

void ReturnInfo::deleteMetersWalkedToday() {
    E3saveInt(keys::metersToday, 0);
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

ReturnInfo::Color32 ReturnInfo::getBeltColor(int levelSet) {
    for (const auto& [count, colour] : kBelts)
        if (count == levelSet) return colour;
    return kWhiteBelt;
}

} // namespace paw
