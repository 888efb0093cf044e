/*
 * Turns the item stock into a flat list of id and count pairs for the cloud, and rebuilds the
 * stock from such a list. Both directions work on itemsDictionary, and on the way back each pair
 * is checked against the known ids and the stock limit. Writing the rebuilt stock to the save file
 * is a separate step that must come after the rebuild, or the old stock is what gets saved.
 */
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveBatch.hpp"
#include "platform/save/SaveFile.hpp"

#include <algorithm>
#include <array>

namespace paw {

namespace {

constexpr int kFirstFlower = 300;
constexpr int kFirstButterfly = 400;
constexpr int kGardenTypes = ReturnInfo::gardenTypes;
// Room for the 24 garden pairs beside the stock's own pairs.
constexpr size_t kGardenSlots = 4 * kGardenTypes;
constexpr int kRestoreStep = 11;
constexpr int kMostRestored = ReturnInfo::mostInStock;

// The ids the game knows: every family of the catalogue, the room's walls, carpets and decor, and
// the social gifts.
bool isKnownItem(int id) {
    using L = ReturnInfo::ItemsLimit;
    // A new family of items must be added here too, or a restore drops its pairs as unknown.
    static constexpr std::array<std::pair<L, L>, 19> families{{
        {L::Mask_Start, L::Mask_End},
        {L::Blanket_Start, L::Blanket_End},
        {L::Drink_Start, L::Drink_End},
        {L::Food_Meats_Start, L::Food_Meats_Ends},
        {L::Food_Veg_Start, L::Food_Veg_Ends},
        {L::Food_Fruit_Start, L::Food_Fruit_Ends},
        {L::Food_Candy_Start, L::Food_Candy_Ends},
        {L::MagnifyGlass_Start, L::MagnifyGlass_Level_Cap},
        {L::ToothBrush_Start, L::ToothBrush_Level_Cap},
        {L::SprayCan_Start, L::SprayCan_Level_Cap},
        {L::Sponge_Start, L::Sponge_Level_Cap},
        {L::Flower_Start, L::Flower_Ends},
        {L::Butterflies_Start, L::Butterflies_Ends},
        {L::Fert_Start, L::Fert_Ends},
        {L::Tools_Start, L::Tools_Ends},
        {L::wall_Start, L::wall_Ends},
        {L::carpet_Start, L::carpet_Ends},
        {L::decor_Start, L::decor_End},
        {L::toy_Start, L::toy_Ends},
    }};
    for (const auto& [first, last] : families)
        if (ReturnInfo::intIsInRange(id, static_cast<int>(first), static_cast<int>(last))) return true;
    using S = ReturnInfo::socialItems;
    return id == static_cast<int>(ReturnInfo::Items::wall_def) ||
           ReturnInfo::intIsInRange(id, static_cast<int>(S::emojiA), static_cast<int>(S::emojiN)) ||
           ReturnInfo::intIsInRange(id, static_cast<int>(S::chick1), static_cast<int>(S::anonymusLetter)) ||
           ReturnInfo::intIsInRange(id, static_cast<int>(S::poop1), static_cast<int>(S::poop3));
}

} // namespace

// The garden ids are the 12 from 300 and the 12 from 400, so 311 is counted out and 312 is not.
bool ReturnInfo::countOutThisItem(int item) {
    return intIsInRange(item, kFirstFlower, kFirstFlower + kGardenTypes - 1) ||
           intIsInRange(item, kFirstButterfly, kFirstButterfly + kGardenTypes - 1);
}

ReturnInfo::IntList ReturnInfo::createItemArrayForSavingCloud() {
    // Sized for the worst case, because put checks no bounds: three ordinary items give 6 + 48 =
    // 54 values. A garden id in the stock adds to the size but is not written from there, which
    // leaves a 0, 0 pair at the end.
    IntList out(2 * itemsDictionary->size() + kGardenSlots, 0);
    size_t at = 0;
    auto put = [&](int id, int count) {
        out[at++] = id;
        out[at++] = count;
    };
    // Flowers and butterflies are counted from the garden's records, not from the stock.
    for (const auto& [id, count] : itemsDictionary)
        if (!countOutThisItem(id)) put(id, count);
    // The loops below read 12 counts from each list, so both builders must return at least that
    // many.
    const IntList flowers = createFlowerArrayStockForSave();
    const IntList butterflies = createButsArrayStockForSave();
    for (int k = 0; k < kGardenTypes; ++k)
        put(kFirstFlower + k, flowers[k]);
    for (int k = 0; k < kGardenTypes; ++k)
        put(kFirstButterfly + k, butterflies[k]);
    return out;
}

void ReturnInfo::saveArrayIntItemsRestore(const IntList& array) {
    itemsDictionary->clear();
    if (array.size() % 2 != 0)
        spdlog::error(
            "ReturnInfo.saveArrayIntItemsRestore: the copy has an odd length {}; its last value is ignored",
            array.size());
    for (size_t i = 0; i + 1 < array.size(); i += 2) {
        const int id = array[i];
        const int count = array[i + 1];
        // Zero pairs are the unused end of a list made by createItemArrayForSavingCloud and count
        // as no error. A negative count or an unknown id costs only its own pair.
        const bool padding = id == 0 && count == 0;
        if (count < 0 || (!padding && !isKnownItem(id))) {
            spdlog::error("ReturnInfo.saveArrayIntItemsRestore: pair {} (item {}, count {}) skipped", i / 2,
                          id, count);
            continue;
        }
        // Room is the limit less what the stock already holds of this id, so a repeated id is
        // measured against what its earlier pairs left.
        const int room = kMostRestored - itemStockGetStatic(id);
        if (count > room)
            spdlog::error("ReturnInfo.saveArrayIntItemsRestore: item {} cut to {}", id, kMostRestored);
        itemStockSetStatic(id, std::min(count, room));
    }
    // Added once per call, also for an empty list or one with skipped pairs.
    CloudGet::restoreSuccess += kRestoreStep;
}

void ReturnInfo::saveListForRestore() {
    auto& save = device::saveFile();
    {
        platform::SaveBatch batch(save);
        save.saveFloatArrayList(keys::flowerList, flowersHave);
        saveItemsListToSaveFile();
        save.saveFloatArrayList(keys::butsList, butsHave);
        E3saveInt(keys::restored, 1);
    }
    // The preferences follow once the batch's scope has closed, so the sign-in mark is written
    // last.
    auto& prefs = device::preferences();
    prefs.setInt(keys::signedIn, 1);
    prefs.save();
}

} // namespace paw
