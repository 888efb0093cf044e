/*
 * Holds the needs and RPG values of one pet in two maps, loaded from the save file under keys that
 * include the breed. loadedBreed_ names the pet the maps belong to and picks the keys they are
 * written back to, so it has to change together with them. Most setters touch only the maps; their
 * changes reach the save file through saveStatsPet, which runs when the application pauses and
 * after a mini-game's cost is applied.
 */
#include "game/core/hub/BetweenScenesSave.hpp"

#include "engine/objects/World.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/PersistentService.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace paw {

namespace {

using petStats = ReturnInfo::petStats;
using stastDecrements = ReturnInfo::stastDecrements;

constexpr int id(petStats s) {
    return static_cast<int>(s);
}
constexpr int amount(stastDecrements d) {
    return static_cast<int>(d);
}

} // namespace

void BetweenScenesSave::awake() {
    setMatchClickable = true;
    // An object that fails to claim the instance stops here, with no breed and no values loaded.
    if (!claimInstance(_instance, *this)) return;
    loadedBreed_ = returnBreed();
    statsPet = loadStatsOfPet(loadedBreed_);
    rpgStats = loadRpgStats(loadedBreed_);
}

void BetweenScenesSave::start() {
    if (overrideIntro) startMorT = 3;
}

void BetweenScenesSave::onApplicationPause(bool paused) {
    // The instance check keeps an object whose maps were never loaded from writing them to the
    // save.
    if (paused && _instance == this) saveStatsPet();
}

void BetweenScenesSave::onDestroy() {
    releaseInstance(_instance, *this);
}

std::string BetweenScenesSave::returnBreed() {
    std::string breed = device::preferences().getString(keys::breed);
    return breed.empty() ? std::string(breeds::borderCollie) : breed;
}

std::string BetweenScenesSave::returnBreedStringFromEnum(int petBreddInt) {
    // Any number other than ShibaInu's gives the border collie, the same fallback returnBreed uses
    // for an unset preference.
    return std::string(petBreddInt == static_cast<int>(ReturnInfo::petBreeds::ShibaInu)
                           ? breeds::shibaInu
                           : breeds::borderCollie);
}

BetweenScenesSave::NeedMap BetweenScenesSave::defaultNeeds() const {
    return NeedMap{{id(petStats::Food), defFood},     {id(petStats::Water), defWater},
                   {id(petStats::Energy), defEnergy}, {id(petStats::Fun), defFun},
                   {id(petStats::Health), defHealth}, {id(petStats::Hygiene), defHygiene}};
}

BetweenScenesSave::NeedMap BetweenScenesSave::loadStatsOfPet(std::string_view breed) {
    NeedMap needs = device::saveFile().loadIntIntMap(keys::forBreed(keys::statsOfPet, breed), defaultNeeds());
    // A need outside 0..100 can only come from a damaged save; bring it back into range.
    for (auto& [need, value] : needs) {
        if (value >= 0 && value <= 100) continue;
        spdlog::error("BetweenScenesSave.loadStatsOfPet: need {} held {}, kept within 0..100", need, value);
        // For example, -5 becomes 0 and 130 becomes 100. Only the loaded copy is corrected here;
        // the save file follows at the next saveStatsPet.
        value = std::clamp(value, 0, 100);
    }
    return needs;
}

BetweenScenesSave::RpgMap BetweenScenesSave::loadRpgStats(std::string_view breed) {
    RpgMap defaults;
    if (breed == breeds::borderCollie)
        defaults = {{1, 120.0f}, {2, 80.0f}, {3, 16.0f}, {4, 120.0f}, {5, 100.0f}};
    else if (breed == breeds::shibaInu)
        defaults = {{1, 80.0f}, {2, 100.0f}, {3, 9.0f}, {4, 80.0f}, {5, 90.0f}};
    // A breed matching neither name passes empty defaults, and getRpgStatPetValue answers 0 for
    // whatever key is then absent.
    return device::saveFile().loadIntFloatMap(keys::forBreed(keys::rpgStatsOfPet, breed), defaults);
}

// Replaces both maps without saving them first, so a caller that wants the previous pet's latest
// changes kept must call saveStatsPet beforehand.
void BetweenScenesSave::onPetChangeDo(std::string_view breedChoice) {
    loadedBreed_ = std::string(breedChoice);
    statsPet = loadStatsOfPet(loadedBreed_);
    rpgStats = loadRpgStats(loadedBreed_);
}

void BetweenScenesSave::saveStatsPet() {
    auto& save = device::saveFile();
    save.saveIntIntMap(keys::forBreed(keys::statsOfPet, loadedBreed_), statsPet);
    save.saveIntFloatMap(keys::forBreed(keys::rpgStatsOfPet, loadedBreed_), rpgStats);
}

int BetweenScenesSave::getStatPetValue(int petStatKey) {
    auto it = statsPet.find(petStatKey);
    return it == statsPet.end() ? 0 : it->second;
}

int BetweenScenesSave::getPetsStatsFromDict(int key) {
    if (auto it = statsPet.find(key); it != statsPet.end()) return it->second;
    // A missing need reads as 30 here, or defFun for Fun, while getStatPetValue reads it as 0. An
    // absent Energy entry therefore still counts as enough energy in hasEnoughEnergy.
    return key == id(petStats::Fun) ? defFun : 30;
}

float BetweenScenesSave::getRpgStatPetValue(int petStatKey) {
    auto it = rpgStats.find(petStatKey);
    return it == rpgStats.end() ? 0.0f : it->second;
}

void BetweenScenesSave::setPetStatSolo(int petStatKey, int valueStat) {
    // Stores the value unclamped, so the caller keeps it within 0..100; an absent need is added.
    statsPet[petStatKey] = valueStat;
}

void BetweenScenesSave::incrementStatByAmountDifferentScene(int petStatKey, int amount, bool /*saveNow*/) {
    // Only the top is bounded: 95 plus 10 gives 100. A missing need starts from 0 and is created.
    statsPet[petStatKey] = std::min(getStatPetValue(petStatKey) + amount, 100);
}

void BetweenScenesSave::decrementStatByAmountDifferentScene(int petStatKey, int amount, bool /*saveNow*/) {
    // Only the bottom is bounded: 5 minus 10 gives 0.
    statsPet[petStatKey] = std::max(getStatPetValue(petStatKey) - amount, 0);
}

void BetweenScenesSave::RpgStatInDictionaryAddValue(int dictKeyRpgStatID, float valueToAdd) {
    // A key the map lacks is ignored rather than added, and the sum has no limits.
    if (auto it = rpgStats.find(dictKeyRpgStatID); it != rpgStats.end()) it->second += valueToAdd;
}

bool BetweenScenesSave::hasEnoughEnergy() {
    return getPetsStatsFromDict(id(petStats::Energy)) > 0;
}

void BetweenScenesSave::safelyRemoveAkeyIntStatsPet(int key) {
    statsPet.erase(key);
}

void BetweenScenesSave::decrementStatsInMiniGames(int whatTo) {
    using game = ReturnInfo::miniGameNames;
    int energyChange = 0;
    int funChange = 0;
    switch (static_cast<game>(whatTo)) {
    case game::skateGame:
        energyChange = amount(stastDecrements::skateGame_Energy);
        funChange = amount(stastDecrements::skateGame_Fun);
        break;
    case game::cupGame:
        energyChange = amount(stastDecrements::cupGame_Energy);
        funChange = amount(stastDecrements::cupGame_Fun);
        break;
    case game::realWalk:
    case game::matchGame:
        energyChange = amount(stastDecrements::walkReal_Energy);
        funChange = amount(stastDecrements::walkReal_Fun);
        break;
    default:
        // An unlisted game changes nothing and skips the save.
        return;
    }
    // Both amounts are added with their own sign, so a cost has to be a negative constant. Energy
    // is stopped at 0 and Fun at 100; with Energy at 5, a change of -10 would leave 0.
    statsPet[id(petStats::Energy)] = std::max(getPetsStatsFromDict(id(petStats::Energy)) + energyChange, 0);
    statsPet[id(petStats::Fun)] = std::min(getPetsStatsFromDict(id(petStats::Fun)) + funChange, 100);
    saveStatsPet();
}

void BetweenScenesSave::resetPetStats(std::string_view breed) {
    const NeedMap fresh = defaultNeeds();
    // Written straight to the given breed's key, so a pet that is not loaded can be reset too.
    device::saveFile().saveIntIntMap(keys::forBreed(keys::statsOfPet, breed), fresh);
    // Only the pet the maps hold follows; resetting another pet must not put its needs here.
    if (breed == loadedBreed_) statsPet = fresh;
}

void BetweenScenesSave::resetStatsValueHolder() {
    statsValueHolder.clear();
    // Walks the ids as a range, so each need must lie between Food and Hygiene in petStats to get
    // its zero.
    for (int need = id(petStats::Food); need <= id(petStats::Hygiene); ++need)
        statsValueHolder[need] = 0;
}

} // namespace paw
