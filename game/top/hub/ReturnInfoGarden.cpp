/*
 * Keeps the garden's flowers and butterflies as lists of float records, and turns those lists into
 * counts per type and back. The add and modify methods change a list in memory and then write the
 * whole list to the save file, while harvest marks and water tools are saved under numbered keys
 * of their own. The modify methods use a record's id as its index, so ids have to follow list
 * order. Counts carry no place, level or active state, so a list rebuilt from them starts with
 * fixed values for these.
 */
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <algorithm>
#include <array>

namespace paw {

namespace {

using L = ReturnInfo::ItemsLimit;
constexpr int kFirstFlower = static_cast<int>(L::Flower_Start);
constexpr int kFirstButterfly = static_cast<int>(L::Butterflies_Start);
constexpr int kFirstWaterTool = static_cast<int>(L::Tools_Start);
// Inclusive: four water tools, from kFirstWaterTool to kFirstWaterTool + 3.
constexpr int kLastWaterTool = kFirstWaterTool + 3;
constexpr int kGardenTypes = ReturnInfo::gardenTypes;
// Each rebuild adds this to CloudGet::restoreSuccess, so restoring both flowers and butterflies
// adds 22.
constexpr int kRestoreStep = 11;

// The id is used as a list index right after this check, so a negative id or one equal to the size
// has to be turned away here. The negative test comes first because the cast to size_t would make
// such an id a huge number.
bool hasRecord(const ReturnInfo::FloatArrayList& list, int id, std::string_view operation) {
    if (id >= 0 && static_cast<size_t>(id) < list.size()) return true;
    spdlog::error("ReturnInfo.{}: no record {} in a list of {}; nothing saved", operation, id, list.size());
    return false;
}

// Harvest marks exist for every flower and the one the growth reset writes past the end.
bool isHarvestMark(int flowerID, std::string_view operation) {
    // The bound is <= and not <: with 3 flowers, marks 0 to 3 are accepted, the same ones
    // setCanCollectCoinsFlowersAll writes.
    if (flowerID >= 0 && static_cast<size_t>(flowerID) <= ReturnInfo::flowersHave->size()) return true;
    spdlog::error("ReturnInfo.{}: flower {} is not in the garden; nothing saved", operation, flowerID);
    return false;
}

bool isWaterTool(int id, std::string_view operation) {
    if (ReturnInfo::intIsInRange(id, kFirstWaterTool, kLastWaterTool)) return true;
    spdlog::error("ReturnInfo.{}: {} is not a water tool", operation, id);
    return false;
}

// Counts records by type, with position 0 standing for firstType. Records of types firstType,
// firstType and firstType + 2 give 2, 0, 1 and then zeros. The result has kGardenTypes entries
// even for an empty list.
ReturnInfo::IntList countTypes(const ReturnInfo::FloatArrayList& records, int firstType) {
    ReturnInfo::IntList counts(kGardenTypes, 0);
    for (const auto& r : records) {
        // The type is the second value, so a shorter record has none to read.
        if (r.size() < 2) continue;
        const int at = static_cast<int>(r[1]) - firstType;
        // A type outside the garden range is left out of the counts without a report.
        if (at >= 0 && at < kGardenTypes) ++counts[at];
    }
    return counts;
}

// Appends count records made by `make` from the running id, for positions 0-11 only.
template <class Make>
void rebuild(ReturnInfo::FloatArrayList& list, const ReturnInfo::IntList& array, std::string_view operation,
             Make make) {
    // The old records go first, since the new ids are taken from the list's size as it grows.
    // Counts of 2, 0, 1 give ids 0 and 1 at position 0 and id 2 at position 2, so each id equals
    // its index.
    list.clear();
    if (array.size() > static_cast<size_t>(kGardenTypes))
        spdlog::error("ReturnInfo.{}: {} counts in the copy; those past {} are ignored", operation,
                      array.size(), kGardenTypes);
    const size_t positions = std::min(array.size(), static_cast<size_t>(kGardenTypes));
    for (size_t p = 0; p < positions; ++p) {
        int count = array[p];
        if (count < 0) {
            spdlog::error("ReturnInfo.{}: count {} at position {} ignored", operation, count, p);
            continue;
        }
        // Limits how many records a single position can add, however large the count in the copy
        // is.
        if (count > ReturnInfo::mostInStock) {
            spdlog::error("ReturnInfo.{}: count {} at position {} cut to {}", operation, count, p,
                          ReturnInfo::mostInStock);
            count = ReturnInfo::mostInStock;
        }
        for (int c = 0; c < count; ++c)
            list.push_back(make(static_cast<float>(list.size()), static_cast<int>(p)));
    }
    // Reached even when counts were ignored or cut, or when the array was empty.
    CloudGet::restoreSuccess += kRestoreStep;
}

void saveFlowers() {
    device::saveFile().saveFloatArrayList(keys::flowerList, ReturnInfo::flowersHave);
}

void saveButs() {
    device::saveFile().saveFloatArrayList(keys::butsList, ReturnInfo::butsHave);
}

} // namespace

// Asking also claims the harvest: the first call after a reset marks the flower and returns true,
// and later calls return false until setCanCollectCoinsFlowersAll clears the mark. Don't call it
// just to look.
bool ReturnInfo::canCollectCoinsFlowers(int flowerNumber) {
    if (!isHarvestMark(flowerNumber, "canCollectCoinsFlowers")) return false;
    const std::string key = keys::numbered(keys::flower, flowerNumber);
    if (E3getInt(key, 0) == 1) return false;
    E3saveInt(key, 1);
    return true;
}

// Returns what is in the save file; butsHave is neither read nor changed.
ReturnInfo::FloatArrayList ReturnInfo::getButsList() {
    return device::saveFile().loadFloatArrayList(keys::butsList);
}

ReturnInfo::FloatArrayList ReturnInfo::getFlowersList() {
    return device::saveFile().loadFloatArrayList(keys::flowerList);
}

// The key's existence is the answer; its value is not read.
bool ReturnInfo::hasCollectedAtLeastOneFlower() {
    return device::saveFile().exists(keys::firstHarvest);
}

// Saves three values, x, y and active, in that order. getSprinkler reads them back from the same
// key.
void ReturnInfo::modifySprinkler(int sprinklerId, float x, float y, int active) {
    if (!isWaterTool(sprinklerId, "modifySprinkler")) return;
    device::saveFile().saveFloatArray(keys::numbered(keys::sprinkler, sprinklerId),
                                      FloatArray{x, y, static_cast<float>(active)});
}

// An invalid id, a record with fewer than three values, or one whose x is 0 comes back as four
// zeros, so a caller can read x, y and active without checking the size.
ReturnInfo::FloatArray ReturnInfo::getSprinkler(int sprinklerID) {
    const FloatArray notPlaced(4, 0);
    if (!isWaterTool(sprinklerID, "getSprinkler")) return notPlaced;
    FloatArray record = E3getFloatArray(keys::numbered(keys::sprinkler, sprinklerID));
    return record.size() < 3 || record[0] == 0 ? notPlaced : record;
}

void ReturnInfo::setCanCollectCoinsFlowersAll() {
    const int count = static_cast<int>(flowersHave->size());
    // Runs one past the last flower, so 3 flowers get marks 0 to 3 and an empty garden still gets
    // mark 0.
    for (int n = 0; n <= count; ++n)
        E3saveInt(keys::numbered(keys::flower, n), 0);
}

// Record order is id, type, x, y, level, active; countTypes and modifyFlowerInList depend on it.
// The id is not checked here, so pass the current list size if modifyFlowerInList is to find this
// record later. With saveNow false the record stays in memory until the list is next saved.
void ReturnInfo::addFlowerToList(int flowerID, int flowerType, float xPos, float yPos, int lvl, int active,
                                 bool saveNow) {
    flowersHave->push_back(FloatArray{static_cast<float>(flowerID), static_cast<float>(flowerType), xPos, yPos,
                                     static_cast<float>(lvl), static_cast<float>(active)});
    if (saveNow) saveFlowers();
}

// Butterfly records are shorter than flower records: id, type, active. Both have the type second,
// which lets countTypes serve both.
void ReturnInfo::addButToList(int butID, int butType, int active, bool saveNow) {
    butsHave->push_back(
        FloatArray{static_cast<float>(butID), static_cast<float>(butType), static_cast<float>(active)});
    if (saveNow) saveButs();
}

// Replaces the whole record, so pass the values that should stay the same as well. An id with no
// record changes nothing and skips the save.
void ReturnInfo::modifyFlowerInList(int flowerID, int flowerType, float xPos, float yPos, int lvl,
                                    int active) {
    if (!hasRecord(flowersHave, flowerID, "modifyFlowerInList")) return;
    flowersHave[flowerID] =
        FloatArray{static_cast<float>(flowerID), static_cast<float>(flowerType), xPos, yPos,
                   static_cast<float>(lvl),      static_cast<float>(active)};
    saveFlowers();
}

void ReturnInfo::modifyButsInList(int butID, int butType, int active) {
    if (!hasRecord(butsHave, butID, "modifyButsInList")) return;
    butsHave[butID] =
        FloatArray{static_cast<float>(butID), static_cast<float>(butType), static_cast<float>(active)};
    saveButs();
}

// Clears the list in memory only; the saved list stays until the next saveFlowers.
void ReturnInfo::removeAllFlowersFromList(int /*ignored*/) {
    flowersHave->clear();
}

void ReturnInfo::saveFirstCollect() {
    if (!hasCollectedAtLeastOneFlower()) E3saveInt(keys::firstHarvest, 1);
}

// Sets the same mark as canCollectCoinsFlowers, without telling whether it was already set.
void ReturnInfo::setFlowerIDcollected(int flowerID) {
    if (isHarvestMark(flowerID, "setFlowerIDcollected")) E3saveInt(keys::numbered(keys::flower, flowerID), 1);
}

// Names count from 1: the first flower type is flower1 and the type at position 4 is flower5. An
// item outside the range falls back to flower1.
std::string ReturnInfo::getflowerMaterialName(int item) {
    const int at =
        intIsInRange(item, kFirstFlower, kFirstFlower + kGardenTypes - 1) ? item - kFirstFlower : 0;
    return "flower" + std::to_string(at + 1);
}

// The last two positions reuse butterfly4 and butterfly3mirror, so a name can't be turned back
// into a type. Items out of range get the first name.
std::string ReturnInfo::getButAnimName(int item) {
    static constexpr std::array<const char*, kGardenTypes> names{
        "butterfly1", "butterfly1mirror", "butterfly2", "butterfly2mirror", "butterfly3", "butterfly3mirror",
        "butterfly4", "butterfly4mirror", "butterfly5", "butterfly5mirror", "butterfly4", "butterfly3mirror"};
    const int at = item - kFirstButterfly;
    return at >= 0 && at < kGardenTypes ? names[at] : names[0];
}

// Levels start at 1 for the first fertilizer, and an item that is no fertilizer also gives 1.
int ReturnInfo::getFertLevelGive(int item) {
    const int first = static_cast<int>(L::Fert_Start);
    return intIsInRange(item, first, static_cast<int>(L::Fert_Ends)) ? item - first + 1 : 1;
}

ReturnInfo::IntList ReturnInfo::createFlowerArrayStockForSave() {
    return countTypes(flowersHave, kFirstFlower);
}

ReturnInfo::IntList ReturnInfo::createButsArrayStockForSave() {
    return countTypes(butsHave, kFirstButterfly);
}

// Reverses the subtraction in countTypes: position 3 becomes kFirstFlower + 3. A position out of
// range becomes the first type.
int ReturnInfo::convertToFlowerType(int arrayPosition) {
    return kFirstFlower + (arrayPosition >= 0 && arrayPosition < kGardenTypes ? arrayPosition : 0);
}

int ReturnInfo::convertToButType(int arrayPosition) {
    return kFirstButterfly + (arrayPosition >= 0 && arrayPosition < kGardenTypes ? arrayPosition : 0);
}

// Replaces the flower list in memory with records at place 0, 0, level 1 and not active. Ids are
// handed out afresh, so they need not match those from before the copy was made.
void ReturnInfo::saveArrayIntToListFlowerRestore(const IntList& array) {
    rebuild(flowersHave, array, "saveArrayIntToListFlowerRestore", [](float id, int p) {
        return FloatArray{id, static_cast<float>(convertToFlowerType(p)), 0, 0, 1, 0};
    });
}

void ReturnInfo::saveArrayIntToDictionaryButsRestore(const IntList& array) {
    rebuild(butsHave, array, "saveArrayIntToDictionaryButsRestore", [](float id, int p) {
        return FloatArray{id, static_cast<float>(convertToButType(p)), 0};
    });
}

} // namespace paw
