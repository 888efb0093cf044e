/*
 * Holds the current breed and the state saved for pets: light, sleep, snacks, clothing, names and
 * starting stats. Many keys are built from getBreed, so changing the breed switches these settings
 * to the other pet's values without copying anything. Small settings go to the preferences, while
 * the download flag and the love-you flag go to the save file. Lookups by number start at 1 and
 * fall back to a fixed value when out of range.
 */
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <algorithm>
#include <array>

namespace paw {

namespace {

constexpr std::string_view kDownloaded = "downloaded";         // breed + this, save file
constexpr std::string_view kVoiceOn = "voiceOn";               // preference
constexpr std::string_view kLightOn = "lightOn";               // + breed, preference
constexpr std::string_view kSleep = "sleep";                   // + breed, preference
// No breed is added to this key, so a snack flag set with one pet also holds for the other.
constexpr std::string_view kSnacks = "snacks";                 // preference, one for all pets
constexpr std::string_view kLoveYou = "loveyou";               // save file
constexpr std::string_view kHat = "apperalSetItemReturn1";     // + breed, preference
constexpr std::string_view kGlasses = "apperalSetItemReturn2"; // + breed, preference
// The second breed's video: the only breed that is downloaded.
constexpr std::string_view kDownloadedVideo = "shibainumain";
constexpr int kSleepState = 1;

platform::PreferenceStore& prefs() {
    return device::preferences();
}

// Sets and saves in one step, so a setting isn't left waiting for a later save call.
void setSavedPref(std::string_view key, int value) {
    prefs().setInt(key, value);
    prefs().save();
}

} // namespace

std::string ReturnInfo::returnBreed() {
    return getBreed;
}

// Field and preference change together. From here on the light, sleep, hat and glasses methods use
// the new breed's keys, but the daily lists are reloaded only by onChangedPetSetDo.
void ReturnInfo::setDefaultBreed(std::string_view breed) {
    getBreed = std::string(breed);
    prefs().setString(keys::breed, breed);
    prefs().save();
}

// Replaces the stock and the four daily holders with what is loaded for the new breed. Stock
// changes not yet saved are overwritten, so call saveItemsListToSaveFile before this. getBreed is
// not changed here.
void ReturnInfo::onChangedPetSetDo(std::string_view newBreed) {
    itemsDictionary = getItemsListSaveFile();
    dailyActivitesNew = getListDailyActivites(newBreed);
    dailyBonusHolderAll = getListDailyBonusAll(newBreed);
    dailyBonusHolderOneDay = getDailyBonusHolderOneDay(newBreed);
    keepDailyBonHolder = getDailyBonusHolderOneDayKeep(newBreed);
}

void ReturnInfo::setBreedDownloaded(std::string_view breed) {
    E3saveInt(std::string(breed) + std::string(kDownloaded), 1);
}

// Looks for the video file itself, with or without the .mp4 ending, and doesn't read the flag
// setBreedDownloaded writes. The answer is the same for any breed passed in, and false while
// CloudGet has no instance.
bool ReturnInfo::isBreedDownloaded(std::string_view /*breed*/) {
    if (!CloudGet::instance) return false;
    const std::string path = CloudGet::pathForLocalDownloadedFilesGeneral(kDownloadedVideo);
    return CloudGet::instance->fileExists(path) || CloudGet::instance->fileExists(path + ".mp4");
}

void ReturnInfo::saveBreedNameToSharedPref(std::string_view breed, std::string_view name) {
    prefs().setString(breed, name);
}

std::string ReturnInfo::returnBreedOfficialName() {
    if (getBreed == breeds::borderCollie) return "Border Collie-Blue Merle";
    if (getBreed == breeds::shibaInu) return "Shiba Inu";
    return "Border Collie";
}

// Works on the breed passed in, unlike returnBreedImage, which uses the current one. The fallbacks
// differ too: an unknown breed gives pbordercolli here and pcassy there.
std::string ReturnInfo::getPetImgName(std::string_view breed) {
    return breed == breeds::shibaInu ? "pshibainu" : "pbordercolli";
}

std::string ReturnInfo::returnBreedImage() {
    if (getBreed == breeds::borderCollie) return "pbordercolli";
    if (getBreed == breeds::shibaInu) return "pshibainu";
    if (getBreed == "cassy") return "pCassy";
    return "pcassy";
}

// The light counts as on, 1, until setLight has saved something for this breed.
int ReturnInfo::isLightOn() {
    return prefs().getInt(keys::forBreed(kLightOn, getBreed), 1);
}

void ReturnInfo::setLight(int value) {
    setSavedPref(keys::forBreed(kLightOn, getBreed), value);
}

void ReturnInfo::setVoiceOn(int on) {
    setSavedPref(kVoiceOn, on);
}

// State 1, sleep, is the only one stored; other states are ignored without a report.
void ReturnInfo::saveStatesPet(int state, int value) {
    if (state == kSleepState) setSavedPref(keys::forBreed(kSleep, getBreed), value);
}

int ReturnInfo::getStatesPet(int state) {
    if (state == kSleepState) return prefs().getInt(keys::forBreed(kSleep, getBreed), 0);
    if (state == 2) return prefs().getInt(getBreed, 0);
    return 0;
}

void ReturnInfo::setHasSnack(int flag) {
    setSavedPref(kSnacks, flag);
}

bool ReturnInfo::canGiveSnack() {
    return prefs().getInt(kSnacks, 0) > 0;
}

void ReturnInfo::resetLoveSnack() {
    E3saveInt(kLoveYou, 0);
}

// Answers true once, then false until resetLoveSnack clears the flag. Asking sets the flag, so
// call it only when the line is about to be said.
bool ReturnInfo::loveYouSaidResetOnSnack() {
    if (E3getInt(kLoveYou, 0) != 0) return false;
    E3saveInt(kLoveYou, 1);
    return true;
}

// Slots 1 and 2 hold one item per breed, and a new item replaces the old. Slot 3 is a toggle on a
// list in memory: giving item 7 adds it, and giving 7 again takes it off.
void ReturnInfo::apperalSetItem(int slot, int item) {
    switch (slot) {
    case 1:
        prefs().setInt(keys::forBreed(kHat, getBreed), item);
        break;
    case 2:
        prefs().setInt(keys::forBreed(kGlasses, getBreed), item);
        break;
    case 3:
        if (auto it = std::find(itemsSavedForPetList.begin(), itemsSavedForPetList.end(), item);
            it != itemsSavedForPetList.end())
            itemsSavedForPetList.erase(it);
        else
            itemsSavedForPetList.push_back(item);
        break;
    default:
        break;
    }
}

int ReturnInfo::apperalSetItemReturn1() {
    return prefs().getInt(keys::forBreed(kHat, getBreed), 0);
}

int ReturnInfo::apperalSetItemReturn2() {
    return prefs().getInt(keys::forBreed(kGlasses, getBreed), 0);
}

// Stats are numbered from 1, so stat 3 is 16 for the first breed and 9 for the second. An unknown
// stat gives the breed's first value, 120 or 80, and an unknown breed gives 80 for any stat.
float ReturnInfo::getDefaultRpgValueForPet(int stat, int breedNumber) {
    // happiness, health, weight, discipline, loyalty
    static constexpr std::array<float, 5> firstBreed{120, 80, 16, 120, 100};
    static constexpr std::array<float, 5> secondBreed{80, 100, 9, 80, 90};
    // Has to be tested before stat - 1 is used as an index, since 0 or 6 would fall outside the
    // five values.
    const bool known = stat >= 1 && stat <= 5;
    switch (static_cast<petBreeds>(breedNumber)) {
    case petBreeds::BorderCollie:
        return known ? firstBreed[static_cast<size_t>(stat - 1)] : 120;
    case petBreeds::ShibaInu:
        return known ? secondBreed[static_cast<size_t>(stat - 1)] : 80;
    default:
        return 80;
    }
}

std::string ReturnInfo::getPetEmojiImage(int state) {
    // The letters don't run on to the end: state 7 is emoG, but state 8 is emoY. Other states show
    // emoA.
    static constexpr std::array<std::string_view, 8> sprites{"emoA", "emoB", "emoC", "emoD",
                                                             "emoE", "emoF", "emoG", "emoY"};
    return std::string(state >= 1 && state <= 8 ? sprites[static_cast<size_t>(state - 1)] : sprites[0]);
}

std::string ReturnInfo::returnStatSpriteImage(int petStat) {
    static constexpr std::array<std::string_view, 6> sprites{"food", "water",  "energy",
                                                             "fun",  "health", "hygiene"};
    // The fallback is "fun", the sprite of stat 4, not the first entry as in getPetEmojiImage.
    return std::string(petStat >= 1 && petStat <= 6 ? sprites[static_cast<size_t>(petStat - 1)] : "fun");
}

} // namespace paw
