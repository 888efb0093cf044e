/*
 * Runs the hub's lifecycle: awake claims the single instance and loads the working copies from the
 * save file, and pausing or changing scene writes them back. Coins and XP are also copied to the
 * preferences on pause, and the first start of a new app version uses those copies to raise lower
 * saved values. Per-pet lists are loaded and saved under getBreed, so it must name the pet whose
 * data the lists hold.
 */
#include "game/core/hub/ReturnInfo.hpp"

#include "engine/objects/World.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/PersistentService.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <array>

namespace paw {

void ReturnInfo::awake() {
    // Every copy writes the device language, also one that is about to leave.
    const std::string code = returnLanguageFirstTimeDevice();
    getLanguageInfo = code;
    saveDefaultLanguage(code);

    // A later copy stops here, before it can reload the shared lists over the live hub's unsaved
    // changes.
    if (!claimInstance(_instance, *this)) return;

    canReact = true;
    // Must come before the level and the per-breed lists below, which all use getBreed to find
    // their data.
    getBreed = BetweenScenesSave::returnBreed();
    currentLevelInfo = getcurrentlevel(E3getInt(keys::forBreed(keys::currentxp, getBreed), 0));
    getLanguageInfo = device::preferences().getString(keys::language);
    // An empty language preference falls back to "USA".
    if (getLanguageInfo->empty()) getLanguageInfo = "USA";

    butsHave = getButsList();
    itemsDictionary = getItemsListSaveFile();

    dailyActivitesNew = getListDailyActivites(getBreed);
    dailyBonusHolderAll = getListDailyBonusAll(getBreed);
    dailyBonusHolderOneDay = getDailyBonusHolderOneDay(getBreed);
    keepDailyBonHolder = getDailyBonusHolderOneDayKeep(getBreed);
    itemsSavedForPetList = getItemsSavedForPetList(getBreed);

    dictOfCraneRewards.clear();
    dictOfCraneRewardsCoins.clear();
    dictOfCraneRewardsXp.clear();

    setVehicelLevelOneIfZero();
    doSafetyOnUpdatedAppOnce();

    friendRewardsHolder = device::saveFile().loadStringIntMap(keys::friendRewardsHolder);
    spdlog::info("ReturnInfo.awake: breed '{}' at level {}, {} kinds of item in stock", getBreed,
                 currentLevelInfo, itemsDictionary->size());
}

void ReturnInfo::onEnable() {
    if (isLive()) flowersHave = getFlowersList();
}

void ReturnInfo::start() {
    if (isLive()) loadEconomyValues();
}

// Acts on entering the pause only, not on resuming.
void ReturnInfo::onApplicationPause(bool paused) {
    if (!paused || !isLive()) return;
    saveCoinsAndLevelToPreferencesSafety();
    saveItemsListToSaveFile();
    saveDailyListNow();
    saveDailyBonusLists();
    saveItemsSavedForPetListNow();
    // The copies are the safety net when the app is killed in the background: write them now.
    device::preferences().save();
}

void ReturnInfo::onDestroy() {
    releaseInstance(_instance, *this);
}

void ReturnInfo::doSafetyOnUpdatedAppOnce() {
    auto& prefs = device::preferences();
    const std::string_view version = platform::DeviceInfo::appVersion();
    if (prefs.getString(keys::versionCheck) == version) return;
    spdlog::info("ReturnInfo.doSafetyOnUpdatedAppOnce: first start of version {}", version);

    const std::array<std::string, 3> guarded{std::string(keys::coins),
                                             keys::forBreed(keys::currentxp, breeds::borderCollie),
                                             keys::forBreed(keys::currentxp, breeds::shibaInu)};
    // Values are only raised: saved 120 with copy 300 becomes 300, while saved 300 with copy 120
    // stays. A missing copy reads as 0 and so never lowers a balance.
    for (const std::string& key : guarded) {
        const int saved = E3getInt(key, 0);
        const int copy = prefs.getInt(key, 0);
        if (copy > saved) {
            spdlog::info("ReturnInfo.doSafetyOnUpdatedAppOnce: '{}' raised from {} to its preference copy {}",
                         key, saved, copy);
            E3saveInt(key, copy);
        }
    }
    // Stored after the loop, so a start cut short before this point repeats the check next time.
    prefs.setString(keys::versionCheck, version);
}

void ReturnInfo::saveCoinsAndLevelToPreferencesSafety() {
    auto& prefs = device::preferences();
    prefs.setInt(keys::coins, E3getInt(keys::coins, 0));
    // Only the current breed's XP is copied; the other breed's copy keeps its earlier value.
    const std::string xpKey = keys::forBreed(keys::currentxp, getBreed);
    prefs.setInt(xpKey, E3getInt(xpKey, 0));
}

void ReturnInfo::saveItemsSavedForPetListNow() {
    device::saveFile().saveIntList(keys::forBreed(keys::itemsSavedForPetList, getBreed),
                                   itemsSavedForPetList);
}

// Lighter than the pause save: it leaves out the preference copies and itemsSavedForPetList.
void ReturnInfo::saveBetweenScenes() {
    saveItemsListToSaveFile();
    saveDailyListNow();
    saveDailyBonusLists();
}

} // namespace paw
