#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/World.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/PreferenceStore.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace paw {

namespace {

// The open need activities of a new day, in the order the checklist shows them.
ReturnInfo::StringList freshDailyActivites() {
    return {"Food", "Water", "Health", "Hygiene", "Fun", "Energy"};
}

// A new pool of bonus tasks; today's food and drink are drawn again with it.
void addFreshBonusTasks(ReturnInfo::IntList& pool) {
    for (int task = 1; task <= 15; ++task)
        pool.push_back(task);
    device::saveFile().remove(keys::eatSpecif);
    device::saveFile().remove(keys::drinkSpecif);
}

// The daily activity of need 1..6; any other id stands for energy.
std::string_view needActivityName(int statDaily) {
    static constexpr std::array<std::string_view, 6> names{"Food", "Water",  "Energy",
                                                           "Fun",  "Health", "Hygiene"};
    return statDaily >= 1 && statDaily <= 6 ? names[static_cast<size_t>(statDaily - 1)] : "Energy";
}

template <class T> bool removeOne(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

} // namespace

ReturnInfo::StringList ReturnInfo::getListDailyActivites(std::string_view breed) {
    return device::saveFile().loadStringList(keys::forBreed(keys::dailyActivites, breed),
                                             freshDailyActivites());
}

void ReturnInfo::saveDailyListNow() {
    device::saveFile().saveStringList(keys::forBreed(keys::dailyActivites, getBreed), dailyActivitesNew);
}

void ReturnInfo::resetDailyActivites(std::string_view breed) {
    device::saveFile().saveStringList(keys::forBreed(keys::dailyActivites, breed), freshDailyActivites());
    dailyActivitesNew = freshDailyActivites();
}

bool ReturnInfo::dailyActivityDone(int statDaily) {
    const std::string_view name = needActivityName(statDaily);
    return std::find(dailyActivitesNew.begin(), dailyActivitesNew.end(), name) == dailyActivitesNew.end();
}

void ReturnInfo::setDailyDoneNew(int statDaily) {
    if (statDaily < 1 || statDaily > 6) return;
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried || carried->getStatPetValue(statDaily) <= 44) return;
    removeOne(dailyActivitesNew, std::string(needActivityName(statDaily)));
    if (AchievementsLogic::instance) AchievementsLogic::instance->onToDoListChange(statDaily, 1);
}

int ReturnInfo::getSecretNumber() {
    if (!device::saveFile().exists(keys::secretCount)) E3saveInt(keys::secretCount, 1);
    return std::max(E3getInt(keys::secretCount, 1), 1);
}

void ReturnInfo::saveSharedPrefInt(std::string_view dailyKey) {
    // Each care action's key, and the need activity it completes ("" for none).
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> actions{{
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
    auto action =
        std::find_if(actions.begin(), actions.end(), [&](const auto& a) { return a.first == dailyKey; });
    if (action == actions.end()) return;
    if (!action->second.empty()) removeOne(dailyActivitesNew, std::string(action->second));
    device::preferences().setInt(keys::forBreed(dailyKey, getBreed), 1);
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

ReturnInfo::IntList ReturnInfo::getListDailyBonusAll(std::string_view breed) {
    const std::string key = keys::forBreed(keys::dailyBonusHolderAll, breed);
    if (device::saveFile().exists(key)) return device::saveFile().loadIntList(key);
    IntList pool;
    addFreshBonusTasks(pool);
    return pool;
}

ReturnInfo::IntList ReturnInfo::getDailyBonusHolderOneDay(std::string_view breed) {
    return device::saveFile().loadIntList(keys::forBreed(keys::dailyBonusHolderOneDay, breed));
}

ReturnInfo::IntList ReturnInfo::getDailyBonusHolderOneDayKeep(std::string_view breed) {
    return device::saveFile().loadIntList(keys::forBreed(keys::dailyBonusHolderOneDayKeep, breed));
}

void ReturnInfo::saveListDailyBonusHolderAll() {
    device::saveFile().saveIntList(keys::forBreed(keys::dailyBonusHolderAll, getBreed), dailyBonusHolderAll);
}

void ReturnInfo::saveListDailyBonusHolderOneDay() {
    device::saveFile().saveIntList(keys::forBreed(keys::dailyBonusHolderOneDay, getBreed),
                                   dailyBonusHolderOneDay);
}

void ReturnInfo::saveListDailyBonusHolderOneDayKeep() {
    device::saveFile().saveIntList(keys::forBreed(keys::dailyBonusHolderOneDayKeep, getBreed),
                                   keepDailyBonHolder);
}

void ReturnInfo::saveDailyBonusLists() {
    saveListDailyBonusHolderOneDayKeep();
    saveListDailyBonusHolderOneDay();
    saveListDailyBonusHolderAll();
}

void ReturnInfo::generateDailyBonusThisDay() {
    if (dailyBonusHolderAll.size() <= 3) addFreshBonusTasks(dailyBonusHolderAll);

    IntList today;
    while (today.size() < 3) {
        // A refilled pool can hold a task twice; today's three are different tasks.
        std::vector<size_t> candidates;
        for (size_t i = 0; i < dailyBonusHolderAll.size(); ++i)
            if (std::find(today.begin(), today.end(), dailyBonusHolderAll[i]) == today.end())
                candidates.push_back(i);
        if (candidates.empty()) {
            spdlog::error("ReturnInfo.generateDailyBonusThisDay: the task pool has only {} different tasks",
                          today.size());
            break;
        }
        const size_t pick =
            candidates[static_cast<size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
        today.push_back(dailyBonusHolderAll[pick]);
        dailyBonusHolderAll.erase(dailyBonusHolderAll.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    today.push_back(18);

    dailyBonusHolderOneDay = today;
    keepDailyBonHolder = today;
    saveDailyBonusLists();
}

void ReturnInfo::dailyBonusSetDone(int bonusDailyID) {
    if (!dailyActivitesNew.empty()) return;
    if (!removeOne(dailyBonusHolderOneDay, bonusDailyID)) return;
    saveListDailyBonusHolderOneDay();
    if (AchievementsLogic::instance) {
        AchievementsLogic::instance->onDailyBonusChange();
        AchievementsLogic::instance->onToDoListChange(bonusDailyID, 2);
    }
    if (engine::GameObject* voice = world().find("DogReactsToTalk"))
        if (auto* talk = voice->getComponent<DogReactsToTalk>()) talk->dailyBonusDoneSay();
}

void ReturnInfo::resetDayForMainPrize(std::string_view breed) {
    E3saveString(keys::forBreed(keys::savedDayDaily, breed), "");
    E3saveInt(keys::forBreed(keys::dailyBonus, breed), 0);
}

void ReturnInfo::setRoutineState(int timeOfDayRuoutine, int DoneOrReset) {
    E3saveInt(keys::numbered(keys::routineDone, timeOfDayRuoutine), DoneOrReset);
}

void ReturnInfo::setWelcomeToTrue() {
    device::preferences().setInt(keys::welcome, 1);
}

} // namespace paw
