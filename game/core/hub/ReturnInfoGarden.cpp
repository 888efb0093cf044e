/*
 * Persists the garden: the flower and but lists, sprinkler placements and a collected mark for
 * each flower. New entries go into the in-memory lists first and reach the save file only as a
 * whole list.
 */
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

// Asking also takes the coins' turn: the first call marks the flower and returns true, later ones
// return false until setCanCollectCoinsFlowersAll resets the mark.
bool ReturnInfo::canCollectCoinsFlowers(int flowerNumber) {
    const std::string key = keys::numbered(keys::flower, flowerNumber);
    if (E3getInt(key, 0) == 1) return false;
    E3saveInt(key, 1);
    return true;
}

ReturnInfo::FloatArrayList ReturnInfo::getButsList() {
    return device::saveFile().loadFloatArrayList(keys::butsList);
}

ReturnInfo::FloatArrayList ReturnInfo::getFlowersList() {
    return device::saveFile().loadFloatArrayList(keys::flowerList);
}

bool ReturnInfo::hasCollectedAtLeastOneFlower() {
    return device::saveFile().exists(keys::firstHarvest);
}

void ReturnInfo::modifySprinkler(int sprinklerId, float x, float y, int active) {
    device::saveFile().saveFloatArray(keys::numbered(keys::sprinkler, sprinklerId),
                                      FloatArray{x, y, static_cast<float>(active)});
}

void ReturnInfo::setCanCollectCoinsFlowersAll() {
    const int count = static_cast<int>(flowersHave.size());
    // Both ends are included, so three flowers reset marks 0 to 3, whether numbering starts at 0
    // or 1.
    for (int n = 0; n <= count; ++n)
        E3saveInt(keys::numbered(keys::flower, n), 0);
}

} // namespace paw

namespace paw {

void ReturnInfo::addFlowerToList(int flowerID, int flowerType, float xPos, float yPos, int lvl, int active,
                                 bool saveNow) {
    flowersHave.push_back(FloatArray{static_cast<float>(flowerID), static_cast<float>(flowerType), xPos, yPos,
                                     static_cast<float>(lvl), static_cast<float>(active)});
    // Without saveNow the entry stays in memory until a later call writes the list, which lets
    // several additions share one write.
    if (saveNow) device::saveFile().saveFloatArrayList(keys::flowerList, flowersHave);
}

void ReturnInfo::addButToList(int butID, int butType, int active, bool saveNow) {
    butsHave.push_back(
        FloatArray{static_cast<float>(butID), static_cast<float>(butType), static_cast<float>(active)});
    if (saveNow) device::saveFile().saveFloatArrayList(keys::butsList, butsHave);
}

} // namespace paw
