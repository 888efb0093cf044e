/*
 * Keeps small lasting marks: the last item picked on a shelf, unlocked and bought items, the
 * highest blanket and mask, and room item colours. Each mark has its own key built from a base and
 * an id, and flags count as set only when the stored value is 1.
 */
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw {

namespace {

constexpr int kFirstBlanket = 20;
constexpr int kFirstMask = 1;

// A stored 0 can't be told from a missing value, so both give the fallback.
int savedOr(std::string_view key, int fallback) {
    const int saved = ReturnInfo::E3getInt(key, 0);
    return saved == 0 ? fallback : saved;
}

// Compares with the value the caller passes, not with the saved one, so that value must be
// current. With 22 passed, 24 is written and 21 is ignored.
void raiseTo(std::string_view key, int currentSavedItem, int itemToSave) {
    if (currentSavedItem < itemToSave) ReturnInfo::E3saveInt(key, itemToSave);
}

std::string joined(std::string_view prefix, std::string_view id) {
    return std::string(prefix).append(id);
}

// Breed and item number both go into the key, so each breed keeps its own colour for the same
// item.
std::string colorKey(std::string_view breed, int itemID) {
    return keys::forBreed(keys::coloredItem, breed) + std::to_string(itemID);
}

} // namespace

void ReturnInfo::lastItemSelectedSave(int itemGeneral, int item) {
    E3saveInt(keys::numbered(keys::itemSelected, itemGeneral), item);
}

int ReturnInfo::getlastItemSelected(int itemGeneral) {
    return E3getInt(keys::numbered(keys::itemSelected, itemGeneral), 0);
}

bool ReturnInfo::getItemUnlocked(int item) {
    return E3getInt(keys::numbered(keys::coinItem, item), 0) == 1;
}

void ReturnInfo::setItemUnlocked(int item) {
    E3saveInt(keys::numbered(keys::coinItem, item), 1);
    // An unlock also marks the state as having something new for the server.
    setHasSavedSomethingNewForServer();
}

// Prefix and id are joined without a separator, so reading needs the same pair that
// GameItemBoughtSet was given.
bool ReturnInfo::GameItemBoughtGet(std::string_view prefix, std::string_view id) {
    return E3getInt(joined(prefix, id), 0) == 1;
}

void ReturnInfo::GameItemBoughtSet(std::string_view prefix, std::string_view id) {
    E3saveInt(joined(prefix, id), 1);
}

int ReturnInfo::getCurrentBiggestLevelItemBlanket() {
    return savedOr(keys::blanketMax, kFirstBlanket);
}

int ReturnInfo::getCurrentBiggestLevelItemMask() {
    return savedOr(keys::maskMax, kFirstMask);
}

void ReturnInfo::currentBiggestLevelItemBlanketSave(int currentSavedItem, int itemToSave) {
    raiseTo(keys::blanketMax, currentSavedItem, itemToSave);
}

void ReturnInfo::currentBiggestLevelItemMaskSave(int currentSavedItem, int itemToSave) {
    raiseTo(keys::maskMax, currentSavedItem, itemToSave);
}

void ReturnInfo::saveItemColorYourRoom(const FloatArray& color, int itemID) {
    device::saveFile().saveFloatArray(colorKey(getBreed, itemID), color);
}

ReturnInfo::FloatArray ReturnInfo::getItemColorYourRoom(int itemID) {
    const FloatArray saved = device::saveFile().loadFloatArray(colorKey(getBreed, itemID));
    // A colour is exactly four values. An empty array just means none was saved, while any other
    // length is logged; both then fall back to the item's default tint.
    if (saved.size() == 4) return saved;
    if (!saved.empty())
        spdlog::error("ReturnInfo.getItemColorYourRoom: item {} holds {} values, not a colour", itemID,
                      saved.size());
    if (itemID >= 1 && itemID <= 3) return {1.0f, 0.9718f, 0.665f, 1.0f};
    if (itemID == 4) return {0.6367f, 0.828f, 1.0f, 1.0f};
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

} // namespace paw
