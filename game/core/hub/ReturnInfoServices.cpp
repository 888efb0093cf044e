/*
 * Stores the player's consent, age, name, ids and settings, the server-save flag, and small
 * counters and times. Values are split between the preferences and the save file, so a getter must
 * read the store its setter wrote. Some preference setters save at once, while others only set the
 * value and leave the saving to a later call. First-run and sleep keys are built per breed from
 * getBreed, so they follow the pet that is current at the time of the call.
 */
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <algorithm>

namespace paw {

namespace {

// Adds one to a preference counter and gives the new value.
int countUp(std::string_view key) {
    auto& prefs = device::preferences();
    const int next = prefs.getInt(key) + 1;
    prefs.setInt(key, next);
    return next;
}

} // namespace

void ReturnInfo::setAcceptTerms() {
    device::preferences().setInt(keys::terms, 1);
    device::preferences().save();
}

bool ReturnInfo::getAcceptTerms() {
    return device::preferences().getInt(keys::terms) == 1;
}

void ReturnInfo::setAgeDefine(int setAge) {
    E3saveInt(keys::ageSet, setAge);
    device::preferences().setInt(keys::ageSet, setAge);
}

// Compares both copies written by setAgeDefine and takes the higher. With neither stored, 16 from
// the preferences beats 0 from the save file.
int ReturnInfo::getAgeDefined() {
    return std::max(device::preferences().getInt(keys::ageSet, 16), E3getInt(keys::ageSet, 0));
}

void ReturnInfo::setFirstRunHasBeenDone() {
    device::preferences().setInt(keys::forBreed(keys::firstRunDone, getBreed), 1);
}

bool ReturnInfo::getFirstRunHasBeenDone() {
    return device::preferences().getInt(keys::forBreed(keys::firstRunDone, getBreed)) == 1;
}

// Holds by default: with nothing stored the preference reads as 1, and only a stored value other
// than 1 makes this false.
bool ReturnInfo::isOldEnoguh() {
    return device::preferences().getInt(keys::oldEnough, 1) == 1;
}

void ReturnInfo::saveUserName(std::string_view name) {
    device::preferences().setString(keys::userName, name);
    device::preferences().save();
}

std::string ReturnInfo::getUserName() {
    return device::preferences().getString(keys::userName);
}

void ReturnInfo::saveUserId(std::string_view user) {
    device::preferences().setString(keys::userId, user);
    device::preferences().save();
}

std::string ReturnInfo::getUserId() {
    return device::preferences().getString(keys::userId);
}

void ReturnInfo::saveServerUrl(std::string_view setUrl) {
    E3saveString(keys::serverUrl, setUrl);
}

std::string ReturnInfo::getServerUrl() {
    return E3getString(keys::serverUrl);
}

// The flag stays at 1 until resetSomethingNewForServer clears it, so several changes in between
// leave a single mark.
void ReturnInfo::setHasSavedSomethingNewForServer() {
    device::preferences().setInt(keys::saveServer, 1);
    device::preferences().save();
}

void ReturnInfo::resetSomethingNewForServer() {
    device::preferences().setInt(keys::saveServer, 0);
    device::preferences().save();
}

float ReturnInfo::getSettingsFloat(std::string_view setting) {
    return device::preferences().getFloat(setting);
}

int ReturnInfo::getSettingsInt(std::string_view setting) {
    return device::preferences().getInt(setting);
}

// The caller's name is the preference key as it stands, with no prefix, so it must not match a key
// used elsewhere in the preferences.
void ReturnInfo::SaveSettingsFloat(std::string_view setting, float amount) {
    device::preferences().setFloat(setting, amount);
}

void ReturnInfo::SaveSettingsInt(std::string_view setting, int amount) {
    device::preferences().setInt(setting, amount);
}

// The count is reset in the store, not in the result: with 7 stored, the call returns 8 and leaves
// 0, and the next call returns 1. From an empty store the results run from 1 to 8 and are never 0.
int ReturnInfo::countreturnidea() {
    const int idea = countUp(keys::ideas);
    // The pet has eight ideas; after the last one the cycle starts again.
    if (idea >= 8) device::preferences().setInt(keys::ideas, 0);
    return idea;
}

int ReturnInfo::returnIntForCapture() {
    return countUp(keys::picture);
}

void ReturnInfo::saveUnixTimeSleep() {
    E3saveLong(keys::forBreed(keys::sleepStartedAt, getBreed), device::clock().utcSeconds());
}

// Writing 0 makes getUnixTimeSleep give the same result as for a key that was never saved.
void ReturnInfo::resetUnixTimeSleep() {
    E3saveLong(keys::forBreed(keys::sleepStartedAt, getBreed), 0);
}

std::int64_t ReturnInfo::getUnixTimeSleep() {
    const std::string key = keys::forBreed(keys::sleepStartedAt, getBreed);
    platform::SaveFile& save = device::saveFile();
    // Older saves hold the start as a 32-bit int.
    if (save.typeOf(key) == platform::SaveType::Int) return save.loadInt(key, 0);
    return save.loadLong(key, 0);
}

int ReturnInfo::completedPollsInt() {
    return device::saveFile().loadInt(keys::survey);
}

void ReturnInfo::saveCompletedPoll() {
    device::saveFile().saveInt(keys::survey, completedPollsInt() + 1);
}

} // namespace paw
