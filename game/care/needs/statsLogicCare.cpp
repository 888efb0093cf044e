/*
 * Turns care actions, tutorial steps and developer entries into changes of the needs. Most of them
 * fill the pending gains and apply them through applyGains or setStatsValue, while the bone and
 * the toy reaction set a need to full directly. Toy play builds up over several calls: touching a
 * toy adds its gain to countFunStats, incrementFunStatUpToys applies that sum, and
 * onResetFunDeleteArray clears it on every second call. An item's gains, and the needs they go to,
 * come from the hub's getItemsStats.
 */
#include "game/care/needs/statsLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/showHaveFun.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <algorithm>
#include <array>

namespace paw {

namespace {

constexpr std::string_view kOnceDoneBone = "OnceDoneBone";
constexpr int kFun = 4;
constexpr int kEnergy = 3;

int firstGain(int item) {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub ? hub->getItemsStats(item)[0] : 0;
}

void raiseRpgStat(int stat, float delay) {
    if (lerpingGlobal* fx = lerpingGlobal::Instance()) fx->rpgStatShowAndSave(stat, delay);
}

} // namespace

void statsLogic::incrementFunStatUpPetting() {
    applyGains({{kFun, 1}});
    // applyGains has updated fun_Val by now, so a stroke that takes fun from 74 to 75 already
    // passes.
    if (fun_Val > 74)
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt("playwithyourpetch");
}

// A toy adds its gain once until toyzArray is cleared; touching it again changes nothing.
void statsLogic::onTouchDownSetNumberOfToyzFunStat(int toy) {
    if (std::find(toyzArray.begin(), toyzArray.end(), toy) != toyzArray.end()) return;
    toyzArray.push_back(toy);
    countFunStats += firstGain(toy);
}

void statsLogic::incrementFunStatUpToys(int /*toy*/) {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    // Below the daily mark a toy lifts fun just far enough to count.
    auto lowFunTest = [&] {
        // Above 44 the gain of the touched toys stands; otherwise beforeDailyFunUp replaces it.
        // With its default of 10, fun at 38 would reach 48 and is marked done, while fun at 30
        // would reach only 40 and is not.
        const int v = barValue(need(kFun));
        if (v > 44) {
            hub->setDailyDoneNew(kFun);
        } else {
            countFunStats = beforeDailyFunUp;
            if (v + beforeDailyFunUp > 44) hub->setDailyDoneNew(kFun);
        }
    };
    if (!hub->dailyActivityDone(kFun)) lowFunTest();
    if (DogPlayLogic::tutorialRunning)
        // The machine travels with Zaru, who may be hidden at that moment.
        if (StartTutorial* tutorial = StartTutorial::current()) {
            if (tutorial->position == 36 || tutorial->position == 37) {
                tutorial->tutorialPositions(0);
            } else if (tutorial->position == 38) {
                tutorial->tutorialPositions(0);
                lowFunTest();
                // Tutorial step 38 must end with fun above 44. Fun at 30 with a gain of 10 would
                // stop at 40, so the gain becomes 50 and fun ends at 80; even an empty bar reaches
                // 50.
                if (barValue(need(kFun)) + countFunStats <= 44) {
                    countFunStats = 50;
                    hub->setDailyDoneNew(kFun);
                }
            }
        }
    // Applied after the tutorial block, because that may still replace countFunStats.
    applyGains({{kFun, countFunStats}});
    if (AchievementsLogic::instance) AchievementsLogic::instance->onCheckAchievement(10);
    // Every fifth play raises rpg stat 1, then the count starts over.
    if (++countRpgStatUp >= 5) {
        countRpgStatUp = 0;
        raiseRpgStat(1, 0.5f);
    }
}

// Each call empties the pending gains, but the toy list and its sum outlive the first call:
// toyzCountInt at 1 returns early, at 2 it goes back to 0 and everything is cleared.
void statsLogic::onResetFunDeleteArray() {
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->resetStatsValueHolder();
    if (++toyzCountInt < 2) return;
    toyzCountInt = 0;
    countFunStats = 0;
    toyzArray.clear();
}

void statsLogic::incrementFunStatUpSnack() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // While the energy activity is open a snack brings energy to exactly 50, also from above.
    const int energyGain = !hub || hub->dailyActivityDone(kEnergy) ? 11 : 50 - barValue(need(kEnergy));
    // While the activity is open, energy at 30 gains 20 and energy at 70 gains -20, which pops up
    // as a loss. At exactly 50 the gain is 0 and no energy popup appears.
    applyGains({{kFun, 5}, {kEnergy, energyGain}});
    if (particlesShowFun_NOFF) {
        particlesShowFun_NOFF->setActive(true);
        if (auto* fun = particlesShowFun_NOFF->getComponent<showHaveFun>()) fun->onGetSnackShowFun();
    }
    raiseRpgStat(3, 1.5f);
    raiseRpgStat(5, 2.0f);
}

void statsLogic::onBoneSetStats() {
    auto& prefs = device::preferences();
    const std::string today = device::clock().localDateText();
    // The bone works once per local calendar day: the date is saved below, so a further bone on
    // the same day ends here.
    if (prefs.getString(kOnceDoneBone) == today) return;
    prefs.setString(kOnceDoneBone, today);
    prefs.save();
    setNeedFull(kEnergy);
}

void statsLogic::onToyReaction() {
    setNeedFull(kFun);
}

void statsLogic::incrementStatForItem(int item) {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    const ReturnInfo::ItemStats stats = hub->getItemsStats(item);
    incrementStatForItemWakeUp(item, stats[0], stats[1]);
}

// The caller supplies the gains, and the item only names the needs: slots 2 and 3 hold the need
// ids for the first and second value. If both name the same need, the second value replaces the
// first instead of adding to it.
void statsLogic::incrementStatForItemWakeUp(int item, int firstValue, int secondValue) {
    ReturnInfo* hub = ReturnInfo::Instance();
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!hub || !carried) return;
    const ReturnInfo::ItemStats stats = hub->getItemsStats(item);
    carried->resetStatsValueHolder();
    carried->statsValueHolder[stats[2]] = firstValue;
    carried->statsValueHolder[stats[3]] = secondValue;
    setStatsValue();
}

void statsLogic::setStatsForTutorial() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried) return;
    // Each start level leaves room for the items in its row, which together lift the need to 47,
    // just above the daily mark of 44. If item 40 gives 10, drinks start at 47 - 30 = 17 and three
    // of them make 47. Energy is not in the table and keeps its level.
    const std::array<std::pair<int, int>, 5> start{{
        {1, 47 - firstGain(100) - firstGain(81) - firstGain(61)},
        {2, 47 - 3 * firstGain(40)},
        {5, 47 - 3 * firstGain(180)},
        {6, 47 - 3 * firstGain(160)},
        {kFun, 30},
    }};
    carried->statsValueHolder.clear();
    for (const auto& [id, value] : start) {
        carried->statsValueHolder[id] = value;
        Need n = need(id);
        showValue(n, value, false);
    }
}

void statsLogic::setStatsTestingTutorial() {
    applyGains({{1, 30}, {2, 30}, {5, 30}, {6, 30}, {kFun, 30}});
}

void statsLogic::setEnergyToZeroTutorial() {
    applyGains({{kEnergy, 0}});
}

// ---- developer panel ----

void statsLogic::setEnergyToZero() {
    // The bar has to move before setStatsValue runs, as an apply starts from the bar and would
    // store the old energy again.
    saveKeyToDict(kEnergy, 0);
    Need energy = need(kEnergy);
    showValue(energy, 0, false);
    setStatsValue();
}

void statsLogic::setEnergyToFull() {
    saveKeyToDict(kEnergy, 100);
    Need energy = need(kEnergy);
    showValue(energy, 100, false);
    setStatsValue();
}

void statsLogic::giveRewardForFullStatsYellowNoDailyRewardTESTING() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried) return;
    // The first call raises five needs and later ones take the fun branch, since testingStarted_
    // is not set back here.
    if (!testingStarted_) {
        testingStarted_ = true;
        carried->resetStatsValueHolder();
        for (int id : {1, 2, 5, 6, kEnergy})
            carried->statsValueHolder[id] = 50;
    } else {
        carried->statsValueHolder[kFun] = 50;
    }
    setStatsValue();
}

// From empty bars food lands on 44, the highest value still shown red, and the others on 85, so
// food alone keeps the full-stats reward away.
void statsLogic::giveRewardBEFOREforFullStats() {
    applyGains({{1, 44}, {2, 85}, {kEnergy, 85}, {kFun, 85}, {5, 85}, {6, 85}});
}

void statsLogic::giveRewardForFullStatsYellowNoDailyRewardTESTING2() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried) return;
    carried->resetStatsValueHolder();
    for (int id : {1, 2, 5, 6, kEnergy})
        carried->statsValueHolder[id] = 20;
    carried->statsValueHolder[kFun] = 50;
    // Calling this instead of setStatsValue leaves out the full-stats reward and the daily timer;
    // only the values, popups and emoji change.
    applyPendingGains();
    setEmojiImage();
}

void statsLogic::testgiveFullStatsReward() {
    giveRewardForFullStats();
}

void statsLogic::testgiveDailyBonusCompleteAllReward() {
    if (AchievementsLogic::instance) AchievementsLogic::instance->onDailyBonusCompletedAll();
}

} // namespace paw
