/*
 * Loads and saves the item stock, keeps the economy values in step with remotely supplied ones,
 * and decides when timed items are due again. A single table ties each economy value's save key to
 * its field, and both loading and remote updates walk it. For timed items, a saved stamp plus the
 * item's period is compared with either the device clock or the server time held by CloudGet.
 * Stamps and flags are saved per timed item, under keys numbered with it.
 */
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/SaveFile.hpp"

#include <array>

namespace paw {

namespace {

// The seven economy values: each is saved under its own field's name.
struct EconomyValue {
    std::string_view key;
    // A pointer to member, so one loop can reach a different field of the same ReturnInfo for each
    // entry.
    int ReturnInfo::*field;
};

// The order matters: setIntegersRemote pairs its arguments with these entries by index. A new or
// moved entry needs the same change in its array.
constexpr std::array<EconomyValue, 7> economyValues{{
    {keys::defaultPriceForItem, &ReturnInfo::defaultPriceForItem},
    {keys::defaultPriceForFoodWater, &ReturnInfo::defaultPriceForFoodWater},
    {keys::defaultPriceForConsumables, &ReturnInfo::defaultPriceForConsumables},
    {keys::defaultStatForFoodWaterFirst, &ReturnInfo::defaultStatForFoodWaterFirst},
    {keys::defaultStatForFoodWaterSecond, &ReturnInfo::defaultStatForFoodWaterSecond},
    {keys::defaultStatForConsumablesFirst, &ReturnInfo::defaultStatForConsumablesFirst},
    {keys::defaultStatForConsumablesSecond, &ReturnInfo::defaultStatForConsumablesSecond},
}};

// unixTime is in milliseconds; the division drops the part below a second, so 1999 gives 1.
std::int64_t serverSeconds() {
    return CloudGet::unixTime / 1000;
}

} // namespace

ReturnInfo::IntIntMap ReturnInfo::getItemsListSaveFile() {
    return device::saveFile().loadIntIntMap(keys::itemStock);
}

// Writes the whole dictionary, so stock changes made in memory reach the save file together.
void ReturnInfo::saveItemsListToSaveFile() {
    device::saveFile().saveIntIntMap(keys::itemStock, itemsDictionary);
}

ReturnInfo::IntList ReturnInfo::getItemsSavedForPetList(std::string_view breed) {
    return device::saveFile().loadIntList(keys::forBreed(keys::itemsSavedForPetList, breed));
}

// A missing, zero or negative saved value leaves the field as it is, so the built-in default stays
// in use.
void ReturnInfo::loadEconomyValues() {
    for (const EconomyValue& v : economyValues)
        if (const int saved = E3getInt(v.key, 0); saved > 0) this->*v.field = saved;
}

// Takes over the values that are above 0 and differ from the current field, then saves them for
// loadEconomyValues to find on a later start. A 0 therefore means no change and can't be used to
// set a price to zero.
void ReturnInfo::setIntegersRemote(int priceForItem, int priceForFoodWater, int priceForConsumables,
                                   int statForFoodWaterFirst, int statForFoodWaterSecond,
                                   int statForConsumablesFirst, int statForConsumablesSecond) {
    const std::array<int, 7> remote{
        priceForItem,           priceForFoodWater,       priceForConsumables,     statForFoodWaterFirst,
        statForFoodWaterSecond, statForConsumablesFirst, statForConsumablesSecond};
    for (size_t i = 0; i < economyValues.size(); ++i) {
        int& field = this->*economyValues[i].field;
        if (remote[i] > 0 && remote[i] != field) {
            field = remote[i];
            E3saveInt(economyValues[i].key, remote[i]);
        }
    }
}

std::int64_t ReturnInfo::loadTimestamp(std::string_view key) {
    // Older saves hold these as 32-bit values; they are saved 64-bit now, so periods after 2038 work.
    auto& save = device::saveFile();
    // The saved type has to be checked first, because it decides which loader fits. A missing key
    // ends in loadLong and gives 0.
    if (save.typeOf(key) == platform::SaveType::Int) return save.loadInt(key, 0);
    return save.loadLong(key, 0);
}

std::int64_t ReturnInfo::getLocalSavedTimeForTimedItems(int timedItem) {
    return loadTimestamp(keys::numbered(keys::timedItems, timedItem));
}

// timedItemPeriodPassed adds the result to a stamp in seconds.
int ReturnInfo::getNeededElapsedTimeForItem(int timedItem) {
    switch (static_cast<timedFunctions>(timedItem)) {
    case timedFunctions::flowersPickup: {
        // Each garden tool owned makes the flowers grow back sooner.
        int seconds = 86400;
        // The cuts add up: with 600 and 601 the wait is 86400 - 14400 = 72000 seconds, and with
        // all four tools it is 43200, half a day.
        if (itemStockGet(600) == 1) seconds -= 7200;
        if (itemStockGet(601) == 1) seconds -= 7200;
        if (itemStockGet(602) == 1) seconds -= 10800;
        if (itemStockGet(603) == 1) seconds -= 18000;
        return seconds;
    }
    case timedFunctions::sponsorGift:
        return 57600;
    case timedFunctions::retentionGiftFlowerDays:
        return 1;
    case timedFunctions::retentionGiftButtDays:
        return 2;
    case timedFunctions::retentionGiftFlowerHour:
    case timedFunctions::retentionGiftButtHour:
        return 16;
    default:
        return 86400;
    }
}

// The comparison is strict: with a stamp of 1000 and a period of 57600, it turns true at 58601. An
// item never stamped reads as 0, so by any present-day clock its period has passed.
bool ReturnInfo::timedItemPeriodPassed(int timedItem, std::int64_t nowSeconds) {
    return savedServerTimeForItemGet(timedItem) + getNeededElapsedTimeForItem(timedItem) < nowSeconds;
}

// Measures from the same stamp as the server check; the two differ only in the clock that supplies
// the present time. This one needs no server time but follows the device's clock.
bool ReturnInfo::hasEnoughTimePassedForTimedItemLocalTime(int timedItem) {
    return timedItemPeriodPassed(timedItem, device::clock().utcSeconds());
}

// While CloudGet::unixTime is still 0, this returns false even for an item that was never stamped,
// as 0 plus a period is not below 0.
bool ReturnInfo::hasEnoughTimePassedForTimedItemServerCheck(int timedItem) {
    return timedItemPeriodPassed(timedItem, serverSeconds());
}

// Starts the item's period again, for both the local and the server check.
void ReturnInfo::savedServerTimeForItemSet(int timedItem) {
    E3saveLong(keys::numbered(keys::serverUnix, timedItem), serverSeconds());
}

std::int64_t ReturnInfo::savedServerTimeForItemGet(int timedItem) {
    return loadTimestamp(keys::numbered(keys::serverUnix, timedItem));
}

void ReturnInfo::setLocalTimeForTimedItems(int timedItem) {
    E3saveLong(keys::numbered(keys::timedItems, timedItem), serverSeconds());
}

void ReturnInfo::timedItemsResetFunction(int timedItem) {
    E3saveInt(keys::numbered(keys::timedItemsBool, timedItem), 0);
}

// A flag of 0, or none saved, means yes, which is the state timedItemsResetFunction restores.
bool ReturnInfo::canTimedItemDoStuff(int timedItem) {
    return E3getInt(keys::numbered(keys::timedItemsBool, timedItem), 0) == 0;
}

// Saves and returns the new count: the first call gives 1, the next 2, and a reset gives 0.
int ReturnInfo::itemSendController(bool reset) {
    const int sent = reset ? 0 : E3getInt(keys::socialItemsSent, 0) + 1;
    E3saveInt(keys::socialItemsSent, sent);
    return sent;
}

} // namespace paw
