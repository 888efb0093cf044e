#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/save/SaveBatch.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace paw {

namespace {

// Granted once, on the first tutorial: one of each, so every care activity has something to use.
constexpr std::array<int, 9> firstRunStock{140, 181, 160, 200, 20, 1, 61, 81, 100};
constexpr int kFirstRunCoins = 80;
// The food the tutorial's feeding steps need.
constexpr std::array<int, 3> safetyFood{61, 81, 100};
constexpr int kMovieFlower = 300;
// Where the tutorial's flower waits.
constexpr float kMovieFlowerX = -3;
constexpr float kMovieFlowerY = -1.3f;

constexpr std::string_view kPaymentSound = "popOutReallyNice";
constexpr float kPaymentVolume = 0.6f;

int clampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

int ReturnInfo::itemStockGetStatic(int item) {
    auto it = itemsDictionary->find(item);
    return it == itemsDictionary.end() ? 0 : it->second;
}

void ReturnInfo::itemStockSetStatic(int item, int addToStock) {
    const std::int64_t sum = std::int64_t{itemStockGetStatic(item)} + addToStock;
    if (sum < 0) spdlog::error("ReturnInfo.itemStockSet: item {} would go to {}; it stays at 0", item, sum);
    // Written again at the end, as every change of an entry is.
    itemsDictionary->erase(item);
    itemsDictionary->insert_or_assign(item, clampToInt(std::max<std::int64_t>(sum, 0)));
}

void ReturnInfo::itemStockRemove(int item) {
    itemsDictionary->erase(item);
}

void ReturnInfo::modifyDictionary(IntIntMap& dictionary, int key, int value) {
    dictionary.erase(key);
    dictionary.insert_or_assign(key, value);
}

int ReturnInfo::getItemsFromDictionary(int position) {
    if (position < 0 || position >= static_cast<int>(itemsDictionary->size())) {
        spdlog::error("ReturnInfo.getItemsFromDictionary: no entry at position {} of {}", position,
                      itemsDictionary->size());
        return 0;
    }
    return (itemsDictionary.begin() + position)->first;
}

void ReturnInfo::setDefaultStockOnlyOnce() {
    if (E3getInt(keys::defStockSet, 0) == 1) return;
    platform::SaveBatch batch(device::saveFile());
    for (int item : firstRunStock)
        itemStockSet(item, 1);
    // The first run starts from exactly this balance, whatever was there before.
    E3saveInt(keys::coins, kFirstRunCoins);
    saveItemsListToSaveFile();
    E3saveInt(keys::defStockSet, 1);
}

void ReturnInfo::safetyDefaultFoodAndCoins() {
    int sum = 0;
    for (int item : safetyFood)
        sum += itemStockGet(item);
    if (sum > 2) return;
    for (int item : safetyFood)
        itemStockSet(item, 1);
    spdlog::info("SAFETY HAPPENED FOOD!");
}

void ReturnInfo::setDefaultGardenStockForMovie() {
    platform::SaveBatch batch(device::saveFile());
    // Exactly one flower 300, and it counts as used by the movie.
    removeItemFromItemsUsedList(kMovieFlower);
    itemStockRemove(kMovieFlower);
    addItemToList(kMovieFlower);
    itemStockSet(kMovieFlower, 1);
    // The bed starts empty: every other flower waits unplanted, a planted one back in stock, and all
    // the 300s become the one tutorial flower, so each type's stock equals its unplanted records.
    FloatArrayList kept;
    for (const FloatArray& r : flowersHave) {
        if (r.size() < 6 || static_cast<int>(r[1]) == kMovieFlower) continue;
        if (r[5] != 0) itemStockSet(static_cast<int>(r[1]), 1);
        kept.push_back({static_cast<float>(kept.size()), r[1], r[2], r[3], r[4], 0});
    }
    kept.push_back({static_cast<float>(kept.size()), kMovieFlower, kMovieFlowerX, kMovieFlowerY, 1, 0});
    flowersHave = std::move(kept);
    device::saveFile().saveFloatArrayList(keys::flowerList, flowersHave);
    // With the list, so an unplanted flower is never without its unit.
    saveItemsListToSaveFile();
    setCanCollectCoinsFlowersAll();
}

int ReturnInfo::getCoinNumber() {
    const int shown = E3getInt(keys::coins, 0) - coinsInTheAir;
    return shown > 0 ? shown : 0;
}

bool ReturnInfo::coinHandler(std::string_view addOrRemove, int amount) {
    const int saved = E3getInt(keys::coins, 0);
    if (addOrRemove == "+") {
        E3saveInt(keys::coins, clampToInt(std::int64_t{saved} + amount));
        return true;
    }
    if (addOrRemove != "-") return false;
    const int balance = getCoinNumber();
    if (amount > balance) {
        spdlog::warn("ReturnInfo.coinHandler: a payment of {} is refused with {} coins", amount, balance);
        return false;
    }
    E3saveInt(keys::coins, clampToInt(std::int64_t{saved} - amount));
    showSuccesBoughtSomething();
    return true;
}

void ReturnInfo::justSaveCoinz(int value) {
    E3saveInt(keys::coins, value);
}

void ReturnInfo::showSuccesBoughtSomething() {
    lerpingGlobal* effects = lerpingGlobal::Instance();
    if (!effects) return;
    effects->playOneShotSfx(kPaymentSound, kPaymentVolume);
    if (languageClassExtra)
        effects->showText(std::string(languageClassExtra->purchaseSuccess(returnLanguage())), 1, 10, 1.5f,
                          1.5f, 6, 3, 5, "", {0, 0, 0}, false, 0, 1.1f);
}

} // namespace paw
