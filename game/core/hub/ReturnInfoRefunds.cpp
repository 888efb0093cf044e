/*
 * Undoes or carries over the effects of chosen items when play moves between scenes. Gains wait in
 * the between-scenes store, summed by need, while the item lists in ReturnInfo remember what to
 * give back on a cancel. Giving back must come before the lists are cleared.
 */
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <algorithm>

namespace paw {

namespace {

void addPendingGain(BetweenScenesSave::NeedMap& pending, int need, int gain) {
    auto it = pending.find(need);
    // The sum is taken before the erase, because the erase makes the iterator invalid.
    const int sum = (it == pending.end() ? 0 : it->second) + gain;
    // Written again at the end, as every change of an entry is.
    pending.erase(need);
    pending.insert_or_assign(need, sum);
}

} // namespace

// Takes out one entry only: an item used twice stays in the list once.
void ReturnInfo::removeItemFromItemsUsedList(int item) {
    if (auto it = std::find(itemsUsed.begin(), itemsUsed.end(), item); it != itemsUsed.end())
        itemsUsed.erase(it);
}

void ReturnInfo::restoreStockCanceledFoodWater() {
    for (int item : itemsUsed)
        itemStockSet(item, 1);
    itemsUsed.clear();
}

void ReturnInfo::countStatsForItems(int item) {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried) {
        spdlog::error("ReturnInfo.countStatsForItems: no between-scenes store for item {}", item);
        return;
    }
    const ItemStats stats = getItemsStats(item);
    // Slots 0 and 1 hold the gains, slots 2 and 3 the needs they belong to. If both name the same
    // need, gains of 5 and 3 add up to 8.
    addPendingGain(carried->statsValueHolder, stats[2], stats[0]);
    addPendingGain(carried->statsValueHolder, stats[3], stats[1]);
}

void ReturnInfo::resetStatsForItems() {
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->statsValueHolder.clear();
    itemsSelectedTempSave.clear();
}

ReturnInfo::IntList ReturnInfo::onCancelGameRestoreTempItems() {
    // A copy is needed, since resetStatsForItems empties the member list before the return.
    IntList givenBack = itemsSelectedTempSave;
    for (int item : givenBack)
        itemStockSet(item, 1);
    resetStatsForItems();
    return givenBack;
}

} // namespace paw
