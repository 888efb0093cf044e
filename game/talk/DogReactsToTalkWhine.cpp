/*
 * Chooses what the pet asks for next and says it. WhineSystem is one tick: it runs randomWhineDo,
 * which picks at most one request by priority, from discipline through daily needs and the
 * clipboard reward to bonus tasks and rewards. The choice is left in whinePosition as a wish
 * number, the text goes out through dogsaytext or dogsaytextWhine, and bonusTrans selects the
 * bubble picture. Ticks and delayed lines are timers known by name, which is how other methods
 * cancel or replace them. The tutorial lines and the rotating daily counters at the end work apart
 * from the tick.
 */
#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/care/discipline/disciplineTimeGames.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/minigames/timedTaskLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/ClipBoardLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <algorithm>
#include <array>

namespace paw {

namespace {
constexpr int kWhineMs = 3000;
constexpr int kDisciplineWish = 45;
constexpr int kAllBonusDone = 50;
constexpr int kDailyRewardTask = 16;
constexpr int kSalesRewardTask = 17;
constexpr int kDailyRewardWish = 18;
constexpr int kSalesRewardWish = 20;
constexpr int kVisitBreedsWish = 21;
constexpr int kFallbackWish = 12;
constexpr int kPuzzleTask = 11;
constexpr size_t kBonusShown = 4; // only the first four bonus tasks ever appear
constexpr std::string_view kSmile = ":)";
constexpr float kOkDelay = 2, kOutDelay = 6, kBusyRetry = 4, kSalesClickRetry = 3.5f, kBonusDoneRetry = 5;
constexpr float kImageDelay = 0.5f, kNewDayDelay = 1;
} // namespace

// Dropping the pending tick first lets a direct call replace the scheduled one, so the pet does
// not speak twice. Helper clicks come back on here after onDailyBonusDoneCall has switched them
// off.
void DogReactsToTalk::WhineSystem() {
    if (mainBtnsLogicS) mainBtnsLogicS->enableHelperClick = true;
    cancelInvoke("WhineSystem");
    randomWhineDo();
}

// Runs the tick before raising the flags, the reverse of exclusiveSetWhineSystemNowReal, so
// whatever the tick calls still sees their earlier state.
void DogReactsToTalk::setWhineSystemNow() {
    WhineSystem();
    startWhineSystem = true;
    whineEnabled = true;
}

void DogReactsToTalk::exclusiveSetWhineSystemNowReal() {
    startWhineSystem = true;
    whineEnabled = true;
    WhineSystem();
}

// Raises the flags without running or scheduling a tick, so the pet stays quiet until something
// else starts one.
void DogReactsToTalk::setWhineEnableAgainAfterHouseIfToyz() {
    startWhineSystem = true;
    countWhine = 0;
    whineEnabled = true;
}

// Leaves sayEverythingOk and sayOutDelayed pending; exclusiveStopWhine is the call that drops
// those two.
void DogReactsToTalk::stopWhineSystem() {
    for (const char* name : {"setWhineEnableAgain", "resetWhineSystem", "setWhineSystemNow", "WhineSystem"})
        cancelInvoke(name);
    startWhineSystem = false;
    whineEnabled = false;
}

void DogReactsToTalk::exclusiveStopWhine() {
    cancelInvoke("sayEverythingOk");
    cancelInvoke("sayOutDelayed");
}

void DogReactsToTalk::delayedWhineSystem(float delayTime) {
    // Returning before the cancel keeps a tick that is already pending. Past this check the new
    // delay replaces the old one.
    if (randomEventsLogicS->randomEventRunning || plane_NOFF->activeSelf()) return;
    cancelInvoke("WhineSystem");
    invoke("WhineSystem", delayTime, [this] { WhineSystem(); });
}

bool DogReactsToTalk::canStartWhineSystem() const {
    return startWhineSystem && whineEnabled && callVideoScript && callVideoScript->isInMainLoop();
}

// Accepts the garden loop as well as the main loop and ignores the two whine flags, unlike
// canStartWhineSystem.
void DogReactsToTalk::whineSystemOnNewDay() {
    if (callVideoScript && (callVideoScript->isInMainLoop() || callVideoScript->isInGardenLoop()))
        invoke("WhineSystem", kNewDayDelay, [this] { WhineSystem(); });
}

void DogReactsToTalk::restartWhineSystemAfterSwitchHouse() {
    cancelInvoke("TalkWithSpeechForPlatform");
    cancelInvoke("setWhineSystemNow");
    cancelInvoke("setText");
    cancelInvoke();
    dogsaytext(std::string(kSmile), false, 2000, true);
}

void DogReactsToTalk::onChangeHouseRefreshText() {
    if (startWhineSystem && dogSayTextObject) dogSayTextObject->setText(std::string(kSmile));
}

void DogReactsToTalk::sayOutDelayed() {
    if (infoHelper) infoHelper->setActive(false);
    if (dogSayTextObject) dogSayTextObject->setText(std::string(kSmile));
}

// ---- the choice of one tick ----

void DogReactsToTalk::needWhine(std::string_view key) {
    // Only speaks the line for the key. whinePosition is untouched, so a caller that wants the
    // wish to match must set it first.
    dogsaytextWhine(std::string(change().dogsayingwhatswrong(lang(), key, breed())), false, kWhineMs, false);
}

void DogReactsToTalk::randomWhineDo() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    // Discipline time outranks everything below. Once its task has been missed the tick ends in
    // silence instead of moving on to another request.
    if (timeDisciplineBtnParent->activeSelf()) {
        if (!disciplineTimeGameS->hasMissedDisciplineTask) sayDoggoDiscipline();
        return;
    }
    // Daily needs come before bonus tasks and rewards. While trashy is active this block is
    // skipped, and the clipboard and reward checks below still get their turn.
    if (!trashy->activeSelf() && !hub->dailyActivitesNew.empty()) {
        safetyToHideBonusDailyImgIfActive();
        if (infoHelper) infoHelper->setActive(false);
        struct Need {
            std::string_view key, otherKey;
            int wish, otherWish;
        };
        static constexpr std::array<Need, 6> needs{{{"food", "", -2, 0},
                                                    {"water", "", -1, 0},
                                                    {"flee", "tick", 3, 4},
                                                    {"teeth", "dirty", 1, 2},
                                                    {"play", "", 5, 0},
                                                    {"energy", "", -3, 0}}};
        const int n = hub->returnRandomDailyStringListInt();
        // The draw is 1-based: 3 picks needs[2], flee or tick. A value outside 1 to 6 ends the
        // tick with nothing said.
        if (n < 1 || n > static_cast<int>(needs.size())) return;
        const Need& need = needs[static_cast<size_t>(n - 1)];
        // Health and hygiene draw one of their two wishes.
        const bool other = !need.otherKey.empty() && engine::Random::range(1, 3) == 2;
        whinePosition = other ? need.otherWish : need.wish;
        needWhine(other ? need.otherKey : need.key);
        return;
    }
    // A reward waiting on the clipboard holds back the bonus tasks on each tick until it is
    // collected.
    if (clipboardLogicS && clipboardLogicS->canCollectRewardDaily) {
        sayDailyDoneThanks();
        return;
    }
    const bool ready = ReturnInfo::isDailyRewardReadyToClaim();
    // An empty bonus list means that the day's tasks are done, so this branch always returns and
    // bonusDailyWhine is left for days with tasks remaining.
    if (hub->dailyBonusHolderOneDay.empty()) {
        hub->giveDailyBonusCompleteAllReward();
        // A starting value: most paths below replace it at once, while the delayed sayEverythingOk
        // replaces it only when it runs.
        whinePosition = kAllBonusDone;
        // sayEverythingOk sets this flag, so praise normally comes first and suggestions follow on
        // later ticks. A claimable daily reward is offered without waiting for the praise.
        if (hasSaidGoodJob) {
            const int iteration = ReturnInfo::E3getInt("salesRewardIteration", 0);
            const int opened =
                ReturnInfo::E3getInt(keys::numbered("salesRewardIterationOpeneWindow", iteration), 0);
            // Suggests games or breeds only when the window of the current sales iteration has
            // been opened and no daily reward is ready; otherwise a reward line comes first.
            if (opened != 0 && !ready) {
                if (ReturnInfo::E3getInt("breedChoiceVisit", 0) != 0)
                    sayWeCanPlayGamesAndEarnCoins();
                else
                    sayWeShouldVisitBreeds();
            } else {
                showRewardsWhineDailyOrSale();
            }
        } else if (ready) {
            showRewardsWhineDailyOrSale();
        } else {
            bonusDailyAnimator->gameObject().setActive(false);
            exclusiveStopWhine();
            invoke("sayEverythingOk", kOkDelay, [this] { sayEverythingOk(); });
        }
        return;
    }
    // Reached with needs outstanding only while trashy is active. Bonus tasks then wait, and the
    // tick says nothing.
    if (!hub->dailyActivitesNew.empty()) return;
    // The upper bound is excluded, so r is 0 or 1 and a ready reward displaces the bonus task
    // about half the time.
    const int r = engine::Random::range(0, 2);
    if (ready && r == 1) {
        showRewardsWhineDailyOrSale();
        return;
    }
    bonusDailyWhine();
    // The flag is cleared before the call, so the ribbon is positioned for the first bonus whine
    // only, until something sets the flag again.
    if (OnceShowDailyClick) {
        OnceShowDailyClick = false;
        if (mainBtnsLogicS) mainBtnsLogicS->ribbonPos12ifDONE();
    }
}

void DogReactsToTalk::sayDoggoDiscipline() {
    whinePosition = kDisciplineWish;
    timedTaskLogicS->showTimedTaskRunning();
    dogsaytextWhine(std::string(extra().doggoSayDisciplineTime(lang())), false, kWhineMs, false);
}

bool DogReactsToTalk::bubbleShown() const {
    return bonusDailyAnimator->gameObject().activeSelf();
}

void DogReactsToTalk::bubbleShowOrChange() {
    if (bubbleShown()) {
        bonusDailyAnimator->setTrigger("change");
    } else {
        // Clears a leftover out trigger before showing the bubble, so an earlier request to close
        // does not carry over to the new picture.
        bonusDailyAnimator->resetTrigger("out");
        bonusDailyAnimator->gameObject().setActive(true);
    }
}

void DogReactsToTalk::bonusDailyWhine() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || hub->dailyBonusHolderOneDay.empty()) return;
    // Must be read before bubbleShowOrChange, which activates the bubble and would make this true
    // every time.
    const bool wasShown = bubbleShown();
    bubbleShowOrChange();
    const auto& tasks = hub->dailyBonusHolderOneDay;
    const auto i = static_cast<size_t>(engine::Random::range(0, static_cast<int>(tasks.size())));
    // The draw covers the whole list, but places from the fifth on become task 0. With six tasks,
    // a draw of 5 gives Position 0, which converts to the fallback wish 12.
    int Position = i < kBonusShown ? tasks[i] : 0;
    if (Position == kPuzzleTask) Position = hub->getPuzzleBonusDailyExtraSafety();
    const std::string line(change().dailyBonusTexts(hub->returnLanguage(), Position, breed()));
    // Set before either path to changeImageDelay, which reads bonusTrans when it runs and not when
    // it is scheduled.
    bonusTrans = Position;
    // A bubble already on screen keeps its old picture for half a second while the change
    // animation starts; a newly shown one gets its picture at once.
    if (wasShown) {
        cancelInvoke("changeImageDelay");
        invoke("changeImageDelay", kImageDelay, [this] { changeImageDelay(); });
    } else {
        changeImageDelay();
    }
    whinePosition = convertDailyBonusWhineToWhinePosition(Position);
    dogsaytextWhine(line, false, kWhineMs, false);
}

int DogReactsToTalk::convertDailyBonusWhineToWhinePosition(int Position) {
    // Bonus task 1..18 to its wish; 7 and anything else ask for the room colour.
    static constexpr std::array<int, 18> wishes{-2, -1, 9,  11, 10, -3, kFallbackWish, 6, 13, 7, 14, 8,
                                                15, 16, 17, 18, 20, 19};
    // Guards the 1-based lookup: 16 reads wishes[15] and gives 18, 17 gives 20, matching the
    // reward wishes set directly elsewhere, while 0 or 19 gives 12.
    if (Position < 1 || Position > static_cast<int>(wishes.size())) return kFallbackWish;
    return wishes[static_cast<size_t>(Position - 1)];
}

// With a daily reward ready, half the draws show it; the other half offer the sales reward if the
// bonus activities are complete and it has not been clicked, and otherwise return to the daily
// one. With none ready, the sales reward is tried before the suggestion to play games.
void DogReactsToTalk::showRewardsWhineDailyOrSale() {
    ReturnInfo* hub = ReturnInfo::Instance();
    const bool ready = ReturnInfo::isDailyRewardReadyToClaim();
    const int r = engine::Random::range(0, 2);
    if (ready && r == 0)
        showDailyRewardWhine();
    else if (hub && hub->bonusActivitesCompletedThisDay() && !hasClickedOnSalesOnce)
        showSalesRewardWhine();
    else if (ready)
        showDailyRewardWhine();
    else
        sayWeCanPlayGamesAndEarnCoins();
}

void DogReactsToTalk::showDailyRewardWhine() {
    ReturnInfo* hub = ReturnInfo::Instance();
    bonusTrans = kDailyRewardTask;
    const std::string line(
        change().dailyBonusTexts(hub ? hub->returnLanguage() : "", kDailyRewardTask, breed()));
    whinePosition = kDailyRewardWish;
    bubbleShowOrChange();
    cancelInvoke("changeImageDelay");
    changeImageDelay();
    dogsaytextWhine(line, false, kWhineMs, false);
}

void DogReactsToTalk::showSalesRewardWhine() {
    ReturnInfo* hub = ReturnInfo::Instance();
    bonusTrans = kSalesRewardTask;
    const std::string line(
        change().dailyBonusTexts(hub ? hub->returnLanguage() : "", kSalesRewardTask, breed()));
    whinePosition = kSalesRewardWish;
    changeImageDelay();
    dogsaytextWhine(line, false, kWhineMs, false);
}

void DogReactsToTalk::sayWeShouldVisitBreeds() {
    whinePosition = kVisitBreedsWish;
    dogsaytext(std::string(change().sayLetsVisitOurFriends(lang())), false, 0, false);
}

void DogReactsToTalk::sayWeCanPlayGamesAndEarnCoins() {
    static constexpr std::array<int, 6> wishes{7, 6, 13, 10, 19, 19};
    // The range 1 to 6 is shifted to index 0 to 5, and 19 appears twice, giving it two chances in
    // six. The draw lasts only if sayEverythingOk postpones, since its normal path draws again.
    whinePosition = wishes[static_cast<size_t>(engine::Random::range(1, 7) - 1)];
    sayEverythingOk();
}

void DogReactsToTalk::sayEverythingOk() {
    // Outside the main state the praise is dropped and a whole new tick is tried four seconds
    // later, so the choice is made afresh. hasSaidGoodJob stays as it was.
    if (!DogPlayLogic::isMain) {
        exclusiveStopWhine();
        invoke("WhineSystem", kBusyRetry, [this] { WhineSystem(); });
        return;
    }
    hasSaidGoodJob = true;
    dogsaytext(std::string(change().dogsayingwhatswrong(lang(), "ok", breed())), false, 0, false);
    // Replaces the caller's wish with a mini-game, so that is what whinePosition holds after the
    // praise.
    setRandomMiniGameWhinePositionForWhine();
    // Restarts the six-second countdown, so an older timer cannot wipe this line early.
    cancelInvoke("sayOutDelayed");
    invoke("sayOutDelayed", kOutDelay, [this] { sayOutDelayed(); });
}

// Voices the first empty stat in the listed order. If needs 1 and 2 are both at 0, 1 is found
// first and the wish is -2.
void DogReactsToTalk::ifAnyStatZeroWhine() {
    struct Empty {
        int need, wish;
    };
    // Energy first: a tired pet asks to sleep before it asks for anything else.
    static constexpr std::array<Empty, 6> order{{{3, 69}, {1, -2}, {4, 6}, {5, 4}, {6, 2}, {2, -1}}};
    ReturnInfo* hub = ReturnInfo::Instance();
    BetweenScenesSave* stats = BetweenScenesSave::Instance();
    // Without a stats object nothing counts as empty, so the search reaches the end and the
    // fallback applies.
    const auto empty = std::find_if(order.begin(), order.end(), [stats](const Empty& e) {
        return stats && stats->getStatPetValue(e.need) <= 0;
    });
    // The saved day is kept per breed, so a prize taken with one breed does not count for another.
    const bool prizeTakenToday =
        device::clock().localMonthDay() ==
        ReturnInfo::E3getString(keys::forBreed(keys::savedDayDaily, ReturnInfo::getBreed));
    // Falls back silently: the wish becomes 12, no line is spoken and pending lines keep their
    // timers.
    if (!hub || empty == order.end() || !prizeTakenToday) {
        whinePosition = kFallbackWish;
        return;
    }
    whinePosition = empty->wish;
    exclusiveStopWhine();
    dogsaytextWhine(std::string(change().dogsayingwhatswrong(
                        lang(), hub->convertDailyToStringWhine(whinePosition), breed())),
                    false, kWhineMs, false);
}

void DogReactsToTalk::setRandomMiniGameWhinePositionForWhine() {
    static constexpr std::array<int, 5> games{6, 7, 10, 13, 19};
    whinePosition = games[static_cast<size_t>(engine::Random::range(0, static_cast<int>(games.size())))];
}

// Uses the task stored at the moment it fires, so a delayed call shows the latest picture chosen.
void DogReactsToTalk::changeImageDelay() {
    bonusDailyImg->setSprite(ReturnInfo::getBonusDailyImgPath(bonusTrans));
}

void DogReactsToTalk::bubbleOut() {
    if (bubbleShown()) bonusDailyAnimator->setTrigger("out");
}

void DogReactsToTalk::safetyToHideBonusDailyImgIfActive() {
    bubbleOut();
}

// The flag stops showRewardsWhineDailyOrSale from offering the sales reward again, and the pending
// tick is moved to 3.5 seconds from now.
void DogReactsToTalk::setClickedSalesReward() {
    hasClickedOnSalesOnce = true;
    cancelInvoke("WhineSystem");
    invoke("WhineSystem", kSalesClickRetry, [this] { WhineSystem(); });
}

void DogReactsToTalk::onDailyBonusDoneCall() {
    // Helper clicks stay off until the next tick, scheduled below for five seconds later, turns
    // them back on.
    if (mainBtnsLogicS) mainBtnsLogicS->enableHelperClick = false;
    bubbleOut();
    invoke("WhineSystem", kBonusDoneRetry, [this] { WhineSystem(); });
}

// Clears both triggers first so that a waiting change cannot compete with the out that follows.
void DogReactsToTalk::resetBonusDailyHide() {
    bonusDailyAnimator->resetTrigger("change");
    bonusDailyAnimator->resetTrigger("out");
    bonusDailyAnimator->setTrigger("out");
}

// ---- the tutorial's whines ----

void DogReactsToTalk::whineSystemTutorialLearn(int dailyActivity) {
    static constexpr std::array<std::pair<int, std::string_view>, 6> keys{
        {{1, "teeth"}, {3, "flee"}, {5, "play"}, {-3, "energy"}, {-2, "food"}, {-1, "water"}}};
    for (const auto& [id, key] : keys)
        if (id == dailyActivity) {
            whinePosition = id;
            needWhine(key);
            return;
        }
}

void DogReactsToTalk::tutorialSayFoodNeed() {
    // Keeps a scheduled tick from talking over the tutorial line with a random request.
    cancelInvoke("WhineSystem");
    whinePosition = -2;
    needWhine("food");
}

// Repeats the food line only, leaving whinePosition and the timers alone.
void DogReactsToTalk::tutoriaPetSaysSomething() {
    needWhine("food");
}

// ---- the rotation of the daily-activity counters ----

void DogReactsToTalk::compileTodaysDailyActivites() {
    platform::PreferenceStore& prefs = device::preferences();
    const int a = prefs.getInt("dailyA", 0) + 1;
    const int b = prefs.getInt("dailyB", 4) + 1;
    const int c = prefs.getInt("dailyC", 7) + 1;
    dailyA = a <= 4 ? a : 1;
    dailyB = b <= 7 ? b : 5;
    dailyC = c <= 10 ? c : 8;
    prefs.setInt("dailyA", dailyA);
    prefs.setInt("dailyB", dailyB);
    prefs.setInt("dailyC", dailyC);
    prefs.save();
}

// Reads without advancing. A field of 0 counts as not yet compiled, since the cycles start at 1,
// and the stored value is used instead. An abc outside 1 to 3 returns the dailyA field as it is,
// even when 0.
int DogReactsToTalk::getDailyABCvalue(int abc) const {
    static constexpr std::array<std::pair<std::string_view, int>, 3> stored{
        {{"dailyA", 0}, {"dailyB", 4}, {"dailyC", 7}}};
    const std::array<int, 3> fields{dailyA, dailyB, dailyC};
    if (abc < 1 || abc > 3) return dailyA;
    const auto i = static_cast<size_t>(abc - 1);
    return fields[i] != 0 ? fields[i] : device::preferences().getInt(stored[i].first, stored[i].second);
}

} // namespace paw
