/*
 * Keeps the values of the six needs: loads them from the carried store, adds pending gains and
 * lowers them. An activity leaves its gains in statsValueHolder and setStatsValue applies them:
 * bar plus gain is clamped, stored, shown and announced, then the full-stats reward and the mood
 * emoji are looked at. Loops run over ids 1 to 6 and reach a need's bar, fill, animator and cached
 * value through need(). An apply adds whatever the holder contains, so applyGains empties it
 * before filling it.
 */
#include "game/care/needs/statsLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Slider.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/rewards/ClipBoardLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <algorithm>
#include <array>

namespace paw {

namespace {
constexpr float kDailyRewardDelay = 1;
constexpr float kClaimWindowDelay = 2;
constexpr int kFull = 75;
} // namespace

// The result refers to the members and copies nothing, so writing n.value changes food_Val or its
// siblings. An id outside 1 to 5 lands on hygiene, so callers must pass a valid one.
statsLogic::Need statsLogic::need(int id) {
    switch (id) {
    case 1:
        return {1, food_S, foodFill, food_A, food_Val};
    case 2:
        return {2, drinks_S, drinksFill, drinks_A, drinks_Val};
    case 3:
        return {3, energy_S, energyFill, energy_A, energy_Val};
    case 4:
        return {4, fun_S, funFill, fun_A, fun_Val};
    case 5:
        return {5, health_S, healthFill, health_A, health_Val};
    default:
        return {6, hygiene_S, hygieneFill, hygiene_A, hygiene_Val};
    }
}

// Without a bar the cached value stands in. A bar at 44.9 counts as 44, which is still below the
// daily mark.
int statsLogic::barValue(const Need& n) const {
    // A bar is read as a whole number, cut toward zero.
    return n.bar ? static_cast<int>(n.bar->value()) : n.value;
}

// The cached value may fall below zero while the bar is held at zero: a need at 1 lowered by 2
// caches -1 and shows 0. The next apply starts from the bar, so from 0.
void statsLogic::showValue(Need& n, int value, bool pulse) {
    n.value = value;
    if (n.bar) n.bar->setValue(static_cast<float>(std::max(value, 0)));
    setCollorForSlider(n.value, n.fill.get());
    if (pulse && n.pulse) n.pulse->setTrigger("change");
}

void statsLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("food_S", food_S);
    needs.need("drinks_S", drinks_S);
    needs.need("health_S", health_S);
    needs.need("hygiene_S", hygiene_S);
    needs.need("fun_S", fun_S);
    needs.need("energy_S", energy_S);
    needs.need("foodFill", foodFill);
    needs.need("drinksFill", drinksFill);
    needs.need("healthFill", healthFill);
    needs.need("hygieneFill", hygieneFill);
    needs.need("funFill", funFill);
    needs.need("energyFill", energyFill);
    needs.need("food_A", food_A);
    needs.need("drinks_A", drinks_A);
    needs.need("health_A", health_A);
    needs.need("hygiene_A", hygiene_A);
    needs.need("fun_A", fun_A);
    needs.need("energy_A", energy_A);
    needs.need("petEmoji", petEmoji);
    needs.need("petEmojiAnimy", petEmojiAnimy);
    needs.need("shineBackingFullSreward", shineBackingFullSreward);
    needs.need("dogReactsToTalkS", dogReactsToTalkS);
    needs.need("clipBoardLogicS", clipBoardLogicS);
}

void statsLogic::start() {
    if (test <= 0) {
        loadFromStored();
    } else {
        // The bars are set first because onStatsUpdatedAll copies them into the cached values,
        // which the emoji's mood is then worked out from.
        for (int id = 1; id <= 6; ++id) {
            Need n = need(id);
            if (n.bar) n.bar->setValue(static_cast<float>(test));
        }
        onStatsUpdatedAll();
    }
    setEmojiImageOnStart();
    invoke("showNextLevelDailyReward", kDailyRewardDelay, [this] { showNextLevelDailyReward(); });
}

void statsLogic::loadFromStored() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried) return;
    for (int id = 1; id <= 6; ++id) {
        Need n = need(id);
        showValue(n, carried->getPetsStatsFromDict(id), false);
    }
}

void statsLogic::applyPendingGains() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried) return;
    // Slot 0 stays unused so that a need's id is its index. A need without a pending entry gains
    // 0.
    std::array<int, 7> gain{};
    for (int id = 1; id <= 6; ++id) {
        auto it = carried->statsValueHolder.find(id);
        gain[static_cast<size_t>(id)] = it == carried->statsValueHolder.end() ? 0 : it->second;
    }
    for (int id = 1; id <= 6; ++id) {
        Need n = need(id);
        // Only the sum is clamped, not the gain: a bar at 95 with a gain of 10 stops at 100, yet
        // its popup still says +10.
        n.value = std::clamp(gain[static_cast<size_t>(id)] + barValue(n), 0, 100);
    }
    for (int id : storeOrder)
        saveKeyToDict(id, need(id).value);
    for (int id = 1; id <= 6; ++id) {
        Need n = need(id);
        showValue(n, n.value, false);
    }
    ReturnInfo* hub = ReturnInfo::Instance();
    for (int id : popupOrder) {
        const int g = gain[static_cast<size_t>(id)];
        if (g == 0) continue;
        Need n = need(id);
        if (n.pulse) n.pulse->setTrigger("change");
        // A loss brings its own minus sign.
        std::string text(g > 0 ? "+" : "");
        text += std::to_string(g);
        if (n.bar) showStatChange(text, n.bar->gameObject());
        // The bar already shows the new value here. A need at 40 that gains 5 reaches 45 and is
        // marked done for the day; with a gain of 4 it stops at 44 and is not.
        if (hub && !hub->dailyActivityDone(id) && barValue(n) > 44) hub->setDailyDoneNew(id);
    }
}

void statsLogic::setStatsValue() {
    applyPendingGains();
    const std::array<int, 6> values{food_Val, drinks_Val, health_Val, hygiene_Val, fun_Val, energy_Val};
    // Read after the apply, so the gain that lifts the last need to 75 counts at once. The saved
    // flag is kept per breed, and a nonzero one holds the reward back.
    const bool allFull = std::all_of(values.begin(), values.end(), [](int v) { return v >= kFull; });
    if (allFull && ReturnInfo::E3getInt(keys::forBreed(keys::fullStats, ReturnInfo::getBreed), 0) == 0)
        giveRewardForFullStats();
    setEmojiImage();
    // Restarting the timer turns several applies in quick succession into one daily check, a
    // second after the last of them.
    cancelInvoke("showNextLevelDailyReward");
    invoke("showNextLevelDailyReward", kDailyRewardDelay, [this] { showNextLevelDailyReward(); });
}

// Needs that are not listed gain 0 and keep their level, so {{4, 1}} raises fun alone.
void statsLogic::applyGains(std::initializer_list<std::pair<int, int>> gains) {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried) return;
    carried->resetStatsValueHolder();
    for (const auto& [id, gain] : gains)
        carried->statsValueHolder[id] = gain;
    setStatsValue();
}

// Lowers the cached values and the bars without writing the carried store, so loadFromStored does
// not see this fall.
void statsLogic::decrementStats() {
    static constexpr std::array<std::pair<int, int>, 6> fall{
        {{1, 1}, {2, 2}, {5, 1}, {6, 1}, {4, 2}, {3, 2}}};
    for (const auto& [id, by] : fall) {
        Need n = need(id);
        showValue(n, n.value - by, true);
    }
}

void statsLogic::saveKeyToDict(int petStat, int value) {
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->setPetStatSolo(petStat, value);
}

void statsLogic::afterTutorialSetBackStats() {
    loadFromStored();
}

void statsLogic::resetStatsOnDaily() {
    loadFromStored();
    // Opens the gate in setEmojiPositionToActivitesBtn, so the emoji can make its move to the rest
    // place again.
    onceMoveSmiley = false;
}

// No popup, daily mark or full-stats test follows, since those belong to setStatsValue.
void statsLogic::setNeedFull(int id) {
    Need n = need(id);
    showValue(n, 100, true);
    saveKeyToDict(id, 100);
}

void statsLogic::showNextLevelDailyReward() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // The reward needs an empty list of daily activities and a clipboard that still allows
    // collecting; a missing hub counts as not finished.
    if (!hub || hub->getdailyActivitesNewSize() != 0) return;
    if (!clipBoardLogicS->canCollectRewardDaily) return;
    clipBoardLogicS->giveRewardDailyDoneCallFromStats();
    dogReactsToTalkS->sayDailyDoneThanks();
}

void statsLogic::giveRewardForFullStats() {
    shineBackingFullSreward->setActive(true);
    dogReactsToTalkS->sayIfeelRealyGood();
    invoke("delayShowClaimWindow", kClaimWindowDelay, [this] { delayShowClaimWindow(); });
}

void statsLogic::delayShowClaimWindow() {
    if (AchievementsLogic::instance) AchievementsLogic::instance->giveRewardFullStats();
}

} // namespace paw
