/*
 * Turns a pet's saved XP into levels and distances to the next level, and keeps its name and care
 * markers. XP and markers are stored per breed, and the calls without a breed argument use the
 * current one. getcurrentlevel and getlvlset read the same table in opposite directions, so a
 * change to the level rule has to reach both.
 */
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace paw {

namespace {

// XP at which levels 1 to 20 start; past the last, one level per everyLevelExtra.
constexpr std::array<int, 20> levelStarts{0,    250,  500,  750,  1000, 1500,  2000,  2500,  3000,  3500,
                                          4250, 5000, 5750, 6500, 7250, 12500, 17750, 23000, 28250, 33750};

// The care marker of need 1..6 for the current pet.
std::string careMarkerKey(int petStat) {
    // Callers check that petStat is 1 to 6 first, as it indexes this table directly.
    static constexpr std::array<std::string_view, 6> needKeys{keys::foodStat,   keys::waterStat,
                                                              keys::energyStat, keys::funStat,
                                                              keys::healthStat, keys::hygieneStat};
    return keys::forBreed(needKeys[static_cast<size_t>(petStat - 1)], ReturnInfo::getBreed);
}

} // namespace

int ReturnInfo::getcurrentlevel(int xp) {
    const int last = levelStarts.back();
    // One full everyLevelExtra past the last start gives level 21, matching getlvlset(21);
    // anything less stays at 20 through the table.
    if (xp >= last + everyLevelExtra)
        return static_cast<int>(levelStarts.size()) +
               static_cast<int>(
                   std::floor(static_cast<float>(xp - last) / static_cast<float>(everyLevelExtra)));
    int level = 1;
    // The starts ascend, so the last one reached wins: 1200 XP passes 1000 but not 1500 and is
    // level 5. XP below 250, even negative, stays at level 1.
    for (size_t i = 1; i < levelStarts.size(); ++i)
        if (xp >= levelStarts[i]) level = static_cast<int>(i) + 1;
    return level;
}

int ReturnInfo::getlvlset(int level) {
    const int top = static_cast<int>(levelStarts.size());
    // Levels below 1 are treated as level 1, which starts at 0 XP.
    if (level <= top) return levelStarts[static_cast<size_t>(std::max(level, 1) - 1)];
    return levelStarts.back() + everyLevelExtra * (level - top);
}

int ReturnInfo::getNextLevelXps(int currentprogress) {
    return getlvlset(getcurrentlevel(currentprogress) + 1);
}

// At 1200 XP the next level starts at 1500, leaving 300. The result is kept at 1 or more.
int ReturnInfo::calcXpToNextLevel() {
    const int xp = getCurrentXpInt();
    return std::max(getNextLevelXps(xp) - xp, 1);
}

int ReturnInfo::currentLevelGet() {
    return getcurrentlevel(getCurrentXpInt());
}

int ReturnInfo::currentLevelGetForBreed(std::string_view breed) {
    return getcurrentlevel(getXpForBreed(breed));
}

int ReturnInfo::getCurrentXpInt() {
    return getXpForBreed(getBreed);
}

int ReturnInfo::getXpForBreed(std::string_view breedPass) {
    return E3getInt(keys::forBreed(keys::currentxp, breedPass), 0);
}

std::string ReturnInfo::returnBreedName() {
    return returnBreedNameForBreed(getBreed);
}

std::string ReturnInfo::returnBreedNameForBreed(std::string_view breed) {
    // The pet's name is kept under the breed id itself.
    std::string name = device::preferences().getString(breed);
    // A chosen name wins over the built-in ones; a breed with neither yields an empty string.
    if (!name.empty()) return name;
    if (breed == breeds::borderCollie) return "Zevi";
    if (breed == breeds::shibaInu) return "Bramzo";
    return name;
}

void ReturnInfo::setPetStats(int petStat, int value) {
    if (petStat < 1 || petStat > 6) return;
    E3saveInt(careMarkerKey(petStat), value);
}

void ReturnInfo::incrementPetStats(int petStat) {
    if (petStat < 1 || petStat > 6) return;
    const std::string key = careMarkerKey(petStat);
    // A marker never saved counts as 0, so the first increment stores 1.
    E3saveInt(key, E3getInt(key, 0) + 1);
}

} // namespace paw
