/*
 * Keeps the pet's daily checklist, the flags of single care actions, and the times of the daily
 * routines. The checklist is a list of open needs: finishing one removes its name, and an empty
 * list means that all are done. The working copy is dailyActivitesNew in memory, with one saved
 * list per breed in the save file, while the action flags and schedules live in the preferences.
 * Removing an entry changes memory only, so saveDailyListNow has to run before the change lasts.
 */
#include "engine/objects/GameObject.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace paw {

namespace {

// The open need activities of a new day, in the order the checklist shows them.
ReturnInfo::StringList freshDailyActivites() {
    return {"Food", "Water", "Health", "Hygiene", "Fun", "Energy"};
}

// The daily activity of need 1..6; any other id stands for energy.
std::string_view needActivityName(int statDaily) {
    // The order here is that of the need numbers, not of the checklist: need 3 gives index 2,
    // "Energy", which the checklist shows last.
    static constexpr std::array<std::string_view, 6> names{"Food", "Water",  "Energy",
                                                           "Fun",  "Health", "Hygiene"};
    return statDaily >= 1 && statDaily <= 6 ? names[static_cast<size_t>(statDaily - 1)] : "Energy";
}

// Each care action's to-do key, and the need activity it completes ("" for none).
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> todoActions{{
    {"talkwithyourpetch", "Fun"},
    {"playwithyourpetch", "Fun"},
    {"washyourpetch", "Hygiene"},
    {"cleanteethch", "Hygiene"},
    {"tick", "Health"},
    {"flee", "Health"},
    {"snackch", "Energy"},
    {"interactwithyourpetch", ""},
    {"foodch", ""},
    {"waterch", ""},
    {"readfactch", ""},
    {"walkpet", ""},
}};

// Also serves as the test for a valid key: null means the key is no care action, and the callers
// then read and write nothing.
const std::pair<std::string_view, std::string_view>* findTodoAction(std::string_view key) {
    for (const auto& action : todoActions)
        if (action.first == key) return &action;
    return nullptr;
}

bool removeOne(ReturnInfo::StringList& list, const std::string& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

} // namespace

// The fresh six are passed as the default for a breed with no saved list.
ReturnInfo::StringList ReturnInfo::getListDailyActivites(std::string_view breed) {
    return device::saveFile().loadStringList(keys::forBreed(keys::dailyActivites, breed),
                                             freshDailyActivites());
}

// Writes under the current breed, so dailyActivitesNew must hold that breed's list when this is
// called.
void ReturnInfo::saveDailyListNow() {
    device::saveFile().saveStringList(keys::forBreed(keys::dailyActivites, getBreed), dailyActivitesNew);
}

// Save and memory are refilled together, so both show six open needs afterwards.
void ReturnInfo::resetDailyActivites(std::string_view breed) {
    buildNewDailyActivitesForBreed(breed);
    dailyActivitesNew = freshDailyActivites();
}

// Done means absent from the open list: need 1 is done once "Food" has been removed.
bool ReturnInfo::dailyActivityDone(int statDaily) {
    const std::string_view name = needActivityName(statDaily);
    return std::find(dailyActivitesNew.begin(), dailyActivitesNew.end(), name) == dailyActivitesNew.end();
}

void ReturnInfo::setDailyDoneNew(int statDaily) {
    if (statDaily < 1 || statDaily > 6) return;
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    // The need's value must be above 44; exactly 44 leaves the activity open.
    if (!carried || carried->getStatPetValue(statDaily) <= 44) return;
    removeFromDailyList(needActivityName(statDaily));
    // The second argument tells the two lists apart: 1 for a need here, 2 for a bonus task in
    // dailyBonusSetDone.
    if (AchievementsLogic::instance) AchievementsLogic::instance->onToDoListChange(statDaily, 1);
}

void ReturnInfo::saveSharedPrefInt(std::string_view dailyKey) {
    const auto* action = findTodoAction(dailyKey);
    if (!action) return;
    // "tick" removes "Health" from the checklist and sets its own flag, while "foodch" has no need
    // attached and sets only the flag. Unlike setDailyDoneNew, this path does not look at the
    // need's value.
    if (!action->second.empty()) removeFromDailyList(action->second);
    device::preferences().setInt(keys::forBreed(dailyKey, getBreed), 1);
}

int ReturnInfo::returnSavedStringPrefs(std::string_view dailyKey) {
    if (!findTodoAction(dailyKey)) return 0;
    return device::preferences().getInt(keys::forBreed(dailyKey, getBreed), 0);
}

void ReturnInfo::deleteDailyActivitesPerBreed(std::string_view breed) {
    // The flags are set to 0 rather than removed, which returnSavedStringPrefs reads the same way
    // as a missing one.
    for (const auto& action : todoActions)
        device::preferences().setInt(keys::forBreed(action.first, breed), 0);
    device::preferences().save();
}

// An entry that is already gone is no error, so two actions may complete the same need.
void ReturnInfo::removeFromDailyList(std::string_view entry) {
    removeOne(dailyActivitesNew, std::string(entry));
}

// Touches the save file only; resetDailyActivites renews the copy in memory as well.
void ReturnInfo::buildNewDailyActivitesForBreed(std::string_view breed) {
    device::saveFile().saveStringList(keys::forBreed(keys::dailyActivites, breed), freshDailyActivites());
}

std::string ReturnInfo::getMainDailyImgPath(int statDaily) {
    // Uses the need numbers of needActivityName, but a number outside 1 to 6 gives the snack
    // picture, not energy.
    static constexpr std::array<std::string_view, 6> sprites{"food", "water",  "energy",
                                                             "fun",  "health", "hygiene"};
    return std::string(statDaily >= 1 && statDaily <= 6 ? sprites[static_cast<size_t>(statDaily - 1)]
                                                        : "snackicon");
}

std::string ReturnInfo::convertDailyToStringCheckboard(int daily) {
    switch (daily) {
    case 1:
        return "cleanteethch";
    case 3:
        return "flee";
    case 4:
        return "tick";
    case 5:
    case 6:
    case 7:
        return "playwithyourpetch";
    case 8:
        return "interactwithyourpetch";
    case 9:
        return "talkwithyourpetch";
    case 10:
        return "walkpet";
    default:
        return "washyourpetch";
    }
}

void ReturnInfo::saveDay() {
    device::preferences().setString(keys::dailyIs, device::clock().localMonthDay());
}

std::string ReturnInfo::convertDailyToStringWhine(int daily) {
    switch (daily) {
    case -2:
        return "food";
    case -1:
        return "water";
    case 1:
        return "teeth";
    case 3:
        return "flee";
    case 4:
        return "tick";
    case 5:
    case 6:
    case 7:
        return "bored";
    case 8:
        return "pet";
    case 9:
        return "talk";
    case 10:
        return "walk";
    case 69:
        return "energy";
    default:
        return "dirty";
    }
}

void ReturnInfo::resetDayForMainPrize(std::string_view breed) {
    E3saveString(keys::forBreed(keys::savedDayDaily, breed), "");
    // giveDailyBonusCompleteAllReward pays only while this value is 0, so clearing it opens the
    // prize again.
    E3saveInt(keys::forBreed(keys::dailyBonus, breed), 0);
}

void ReturnInfo::setRoutineState(int timeOfDayRuoutine, int DoneOrReset) {
    E3saveInt(keys::numbered(keys::routineDone, timeOfDayRuoutine), DoneOrReset);
}

int ReturnInfo::getRoutineState(int timeOfDayRuoutine) {
    return E3getInt(keys::numbered(keys::routineDone, timeOfDayRuoutine), 0);
}

// A schedule that was never saved counts as on.
int ReturnInfo::getScheduleOnOf(int schedule) {
    return device::preferences().getInt(keys::numbered(keys::scheduleOn, schedule), 1);
}

// Only a missing hour falls back to the default, so a routine can be set at midnight.
int ReturnInfo::getScheduleTimeHours(int schedule) {
    // Schedule 1 starts at 8 and any other number at 18; with the default minute of 0, an
    // untouched schedule 1 reads as 8:00.
    return device::preferences().getInt(keys::numbered(keys::scheduleTimeHours, schedule),
                                        schedule == 1 ? 8 : 18);
}

int ReturnInfo::getScheduleTimeMinutes(int schedule) {
    return device::preferences().getInt(keys::numbered(keys::scheduleTimeMinutes, schedule), 0);
}

void ReturnInfo::saveScheduleOnOf(int timeofDay, int onOff) {
    device::preferences().setInt(keys::numbered(keys::scheduleOn, timeofDay), onOff);
    device::preferences().save();
}

void ReturnInfo::saveScheduleTime(int timeofDay, int hours, int minutes) {
    device::preferences().setInt(keys::numbered(keys::scheduleTimeHours, timeofDay), hours);
    device::preferences().setInt(keys::numbered(keys::scheduleTimeMinutes, timeofDay), minutes);
    // One save after both values keeps the hour and the minute together.
    device::preferences().save();
}

void ReturnInfo::setWelcomeToTrue() {
    device::preferences().setInt(keys::welcome, 1);
}

} // namespace paw
