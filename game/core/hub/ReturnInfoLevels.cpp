#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/PreferenceStore.hpp"

#include <array>

namespace paw {

namespace {

// XP at which levels 1 to 20 start; past the last, one level per everyLevelExtra.
constexpr std::array<int, 20> levelStarts{0,    250,  500,  750,  1000, 1500,  2000,  2500,  3000,  3500,
                                          4250, 5000, 5750, 6500, 7250, 12500, 17750, 23000, 28250, 33750};

} // namespace

int ReturnInfo::getcurrentlevel(int xp) {
    const int last = levelStarts.back();
    if (xp >= last + everyLevelExtra)
        return static_cast<int>(levelStarts.size()) + (xp - last) / everyLevelExtra;
    int level = 1;
    for (size_t i = 1; i < levelStarts.size(); ++i)
        if (xp >= levelStarts[i]) level = static_cast<int>(i) + 1;
    return level;
}

int ReturnInfo::currentLevelGet() {
    return getcurrentlevel(getCurrentXpInt());
}

int ReturnInfo::getCurrentXpInt() {
    return E3getInt(keys::forBreed(keys::currentxp, getBreed), 0);
}

std::string ReturnInfo::returnBreedName() {
    return returnBreedNameForBreed(getBreed);
}

std::string ReturnInfo::returnBreedNameForBreed(std::string_view breed) {
    // The pet's name is kept under the breed id itself.
    std::string name = device::preferences().getString(breed);
    if (!name.empty()) return name;
    if (breed == breeds::borderCollie) return "Zevi";
    if (breed == breeds::shibaInu) return "Bramzo";
    return name;
}

void ReturnInfo::setPetStats(int petStat, int value) {
    static constexpr std::array<std::string_view, 6> needKeys{keys::foodStat,   keys::waterStat,
                                                              keys::energyStat, keys::funStat,
                                                              keys::healthStat, keys::hygieneStat};
    if (petStat < 1 || petStat > 6) return;
    E3saveInt(keys::forBreed(needKeys[static_cast<size_t>(petStat - 1)], getBreed), value);
}

} // namespace paw
