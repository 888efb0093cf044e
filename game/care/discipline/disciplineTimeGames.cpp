/*
 * Decides from the local clock whether the morning or evening routine is due, missed or still
 * ahead, and runs the countdown while the pet waits. A check goes through
 * shouldStartDisciplineGame and isInTimeRange to openWindow, and only then may
 * setForDisciplineChoice start the timer, as it uses the routine openWindow stored. A miss is
 * marked per routine and leaves an accident flag in the save file. The remaining time and the
 * running routine live in SingletonClassLifecycle statics, so they outlast this component when the
 * scene changes.
 */
#include "game/care/discipline/disciplineTimeGames.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/SingletonClassLifecycle.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/minigames/timedTaskLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <string>

namespace paw {

namespace {
// Has no time window in this code; it is only marked done together with the evening.
constexpr int kMidday = 2;
constexpr int kGarden = 7, kLivingRoom = 1;
constexpr int kHomeScene = 3;
constexpr int kMinLevel = 2;
constexpr float kLeadMinutes = 10;
constexpr float kPollSeconds = 60, kTickSeconds = 60, kResumeDelay = 1;
constexpr engine::Vector2 kPromptAt{0, -200};

// Minutes since midnight, so times compare as plain numbers: 18:30 gives 18 * 60 + 30 = 1110.
float minutesOf(int hour, int minute) {
    return static_cast<float>(hour * 60 + minute);
}

float nowMinutes() {
    const platform::Clock& clock = device::clock();
    return minutesOf(clock.localHour(), clock.localMinute());
}

float setMinutes(int routine) {
    return minutesOf(ReturnInfo::getScheduleTimeHours(routine), ReturnInfo::getScheduleTimeMinutes(routine));
}

bool isOn(int routine) {
    return ReturnInfo::getScheduleOnOf(routine) == 1;
}

// Without the hub a routine counts as not done.
bool isDone(int routine) {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub && hub->getRoutineState(routine) != 0;
}

bool isMarkedMissed(int routine) {
    return device::preferences().getInt(keys::numbered(keys::missedDiscipline, routine), 0) != 0;
}

void markMissed(int routine) {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveMissedDiscipline(routine, 1);
}

// Open means switched on and not yet settled either way, so a routine already marked missed is not
// missed a second time.
bool isOpen(int routine) {
    return isOn(routine) && !isDone(routine) && !isMarkedMissed(routine);
}

void accidentPending() {
    device::saveFile().saveInt(disciplineTimeGames::poopGameKey, 1);
}

// Puts back the full time, dropping whatever was left of an earlier countdown.
void restartCountdown() {
    SingletonClassLifecycle::timeToCountDiscInt =
        static_cast<int>(SingletonClassLifecycle::timeToCountDisc::time);
}
} // namespace

// dogPlayLogicS, featureTryIt and CanvasCoins are not listed; the code tests them for null before
// each use.
void disciplineTimeGames::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("switchHousesLogicS", switchHousesLogicS);
    needs.need("timedTaskLogicS", timedTaskLogicS);
    needs.need("timerBtnShow", timerBtnShow);
    needs.need("timerText", timerText);
    needs.need("timerBtnSfx", timerBtnSfx);
    needs.need("timerBtnShowAnimator", timerBtnShowAnimator);
    needs.need("windowTimeGames", windowTimeGames);
    needs.need("dogReactsToTalkS", dogReactsToTalkS);
}

void disciplineTimeGames::start() {
    isRunning = false;
    // Takes over the time left from before the scene change instead of starting afresh.
    timeLeft = SingletonClassLifecycle::timeToCountDiscInt;
    tutDONE = device::preferences().getInt(StartTutorial::doneKey, 0);
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried || carried->newFeatureToTry == 0) return;
    if (dogPlayLogicS && dogPlayLogicS->callShowHideButtons)
        dogPlayLogicS->callShowHideButtons->setEverythingClickable(false);
    if (!featureTryIt || !CanvasCoins) return;
    engine::GameObject& prompt = world().instantiate(featureTryIt, &CanvasCoins->transform());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&prompt.transform()))
        rect->setAnchoredPosition(kPromptAt);
    prompt.transform().setLocalScale({1, 1, 1});
    prompt.setActive(true);
}

// Gives the result of isInTimeRange, hence the constant true. Opening the same routine again keeps
// its remaining time; only a change of routine refills the countdown.
bool disciplineTimeGames::openWindow(int routine, int walkFrom, int walkTo) {
    if (SingletonClassLifecycle::timedTaskRunning != routine) {
        restartCountdown();
        timeLeft = SingletonClassLifecycle::timeToCountDiscInt;
    }
    SingletonClassLifecycle::timedTaskRunning = routine;
    // The upper bound is raised by one for range: the morning's 2 to 3 is drawn with range(2, 4),
    // the evening's 4 to 6 with range(4, 7).
    SingletonClassLifecycle::disciplineTimeTo = engine::Random::range(walkFrom, walkTo + 1);
    hasMissedDisciplineTask = false;
    timeFrameMiniGame = routine;
    return true;
}

// Windows are within one day: a routine set late in the evening does not reach past midnight.
bool disciplineTimeGames::isInTimeRange() {
    // Each check drops the old poll and sets a new one only if still needed, so polls never pile
    // up and none is left once a window opens.
    cancelInvoke("checkIfAlreadyStarted");
    hasMissedDisciplineTask = false;
    const float now = nowMinutes();
    const float m = setMinutes(morning), e = setMinutes(evening);
    // The evening comes first because its miss settles the morning as well, with one accident for
    // both. With routines at 8:00 and 20:00, 20:46 is 1246, above 1200 + 45, so both are marked;
    // 9:00 is 540, above 480 + 45, so only the morning is.
    if (isOpen(evening) && now > e + timeRangeMinutesB) {
        if (!isDone(morning)) markMissed(morning);
        markMissed(evening);
        hasMissedDisciplineTask = true;
        accidentPending();
    } else if (isOpen(morning) && now > m + timeRangeMinutes) {
        markMissed(morning);
        hasMissedDisciplineTask = true;
        accidentPending();
    }
    // The start minute belongs to the window and the end minute does not: for 8:00 it runs from
    // 480 to 524. A window opening here clears the miss flag set above, but the marks and the
    // saved accident stay.
    if (isOpen(morning) && m <= now && now < m + timeRangeMinutes) return openWindow(morning, 2, 3);
    if (isOpen(evening) && e <= now && now < e + timeRangeMinutesB) return openWindow(evening, 4, 6);
    // Since an open window has already returned, this holds in the ten minutes before the set
    // time. For 8:00, a check at 7:52 starts a poll every 60 seconds, which then finds the window
    // without the player doing anything.
    const bool eveningSoon = isOpen(evening) && e - kLeadMinutes <= now && now < e + timeRangeMinutesB;
    const bool morningSoon = isOpen(morning) && m - kLeadMinutes <= now && now < m + timeRangeMinutes;
    if (eveningSoon || morningSoon)
        invokeRepeating("checkIfAlreadyStarted", kPollSeconds, kPollSeconds,
                        [this] { checkIfAlreadyStarted(); });
    restartCountdown();
    timeLeft = SingletonClassLifecycle::timeToCountDiscInt;
    return false;
}

bool disciplineTimeGames::shouldStartDisciplineGame() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Without the hub the level counts as 1, below kMinLevel, so no routine starts.
    const int level = hub ? hub->currentLevelGet() : 1;
    // Called before the other conditions are tested, not inside the return expression: it also
    // marks misses, opens the window and sets the poll, which must happen even when a tutorial or
    // event forbids the start.
    const bool inWindow = isInTimeRange();
    const RandomEventsLogic* events = dogPlayLogicS ? dogPlayLogicS->randomEventsLogicS.get() : nullptr;
    const bool eventRuns = events && events->randomEventRunning;
    // A sponsor's visit is not interrupted by a routine either.
    const bool sponsorVisits = events && events->planeShown();
    return inWindow && level >= kMinLevel && !isRunning && !DogPlayLogic::tutorialRunning && !eventRuns &&
           !sponsorVisits;
}

// Needs a successful shouldStartDisciplineGame first, which leaves the routine in
// timeFrameMiniGame. The early returns leave the window as it is and start no countdown.
void disciplineTimeGames::setForDisciplineChoice() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || hub->getStatesPet(1) != 0) return;
    if (!device::saveFile().exists(keys::firstHarvest)) return;
    if (GameManager* manager = GameManager::Instance(); manager && manager->newLevel != 0) return;
    switchHousesLogicS->setAllButtonsNotClickable(true);
    // A second timer beside a running one would count down twice as fast.
    cancelInvoke("setTimerClockAndCheckIfStopTimeGame");
    // The first tick comes at once and the next ones a minute apart, so timeLeft counts minutes.
    invokeRepeating("setTimerClockAndCheckIfStopTimeGame", 0, kTickSeconds,
                    [this] { setTimerClockAndCheckIfStopTimeGame(); });
    timedTaskLogicS->timeOfDayIS = timeFrameMiniGame;
    timerBtnShow->setActive(true);
    if (dogPlayLogicS) {
        dogPlayLogicS->showReactionForDisciplineGame();
        if (dogPlayLogicS->callShowHideButtons)
            dogPlayLogicS->callShowHideButtons->closeItemsForHouseFORCED();
    }
}

void disciplineTimeGames::checkIfAlreadyStarted() {
    if (shouldStartDisciplineGame()) setForDisciplineChoice();
}

// Starts the routine if it can; otherwise lets a miss found by this very check lead to the
// accident, except in the garden or during the tutorial. Without the house logic the pet counts as
// being in the living room.
void disciplineTimeGames::checkIfDisciplineTimeInRange() {
    if (shouldStartDisciplineGame()) {
        setForDisciplineChoice();
        return;
    }
    const bool pending = device::saveFile().loadInt(poopGameKey, 0) == 1;
    const int room = switchHousesLogicS ? switchHousesLogicS->position : kLivingRoom;
    if (!hasMissedDisciplineTask || !pending || room == kGarden || DogPlayLogic::tutorialRunning ||
        !dogPlayLogicS)
        return;
    // The hub holds the accident flag it read at the start; the miss just set it again.
    dogPlayLogicS->poopyGameHave = 1;
    dogPlayLogicS->startAfterIntroPetPooOrDiscipline();
}

// Shows the number before lowering it, so the miss falls on the tick that shows 0: from 2 the
// ticks show 2, 1 and 0, and the miss comes two minutes after the first.
void disciplineTimeGames::setTimerClockAndCheckIfStopTimeGame() {
    isRunning = true;
    timerText->setText(std::to_string(timeLeft));
    if (timeLeft <= 0) onMissedDisciplineTask();
    --timeLeft;
    // Stored on every tick so that start can resume from it in the next scene.
    SingletonClassLifecycle::timeToCountDiscInt = timeLeft;
}

void disciplineTimeGames::stopCountdown() {
    cancelInvoke("setTimerClockAndCheckIfStopTimeGame");
    isRunning = false;
    timerBtnSfx->setActive(true);
    timerBtnShowAnimator->setTrigger("out");
    timeFrameMiniGame = 0;
    windowTimeGames->setActive(false);
}

void disciplineTimeGames::onMissedDisciplineTask() {
    stopCountdown();
    // The pet is brought in from the garden before the reaction to the miss starts.
    if (switchHousesLogicS && switchHousesLogicS->position == kGarden)
        switchHousesLogicS->changeHouseLogic(kLivingRoom, false);
    // While plsRateUs is set the countdown has still ended, but neither the reaction nor the
    // spoken line follows.
    if (!dogPlayLogicS || dogPlayLogicS->plsRateUs) return;
    dogPlayLogicS->startAfterIntroPetPooOrDiscipline();
    dogReactsToTalkS->sayWeMissedTimedEvent();
}

// Ends the countdown and says the line, but changes no room and starts nothing in DogPlayLogic.
void disciplineTimeGames::onMissedDisciplineTaskOnStart() {
    stopCountdown();
    dogReactsToTalkS->sayWeMissedTimedEvent();
}

// Cancelling gives up the rest of the window: any time from the set minute on is a miss, with no
// wait for the 45 minutes. For an evening at 20:00, a cancel at 20:10 marks it at once. The marks
// and the accident flag are written before the scene change.
void disciplineTimeGames::onCancelTaskDoThis() {
    hasMissedDisciplineTask = false;
    const float now = nowMinutes();
    if (isOn(evening) && now >= setMinutes(evening) && !isDone(evening) && !isMarkedMissed(evening)) {
        if (!isDone(morning)) markMissed(morning);
        markMissed(evening);
        hasMissedDisciplineTask = true;
    } else if (isOn(morning) && now >= setMinutes(morning) && !isDone(morning) && !isMarkedMissed(morning)) {
        markMissed(morning);
        hasMissedDisciplineTask = true;
    }
    SingletonClassLifecycle::timeToCountDiscInt = 0;
    if (hasMissedDisciplineTask) accidentPending();
    if (GameManager* manager = GameManager::Instance()) manager->goToScene(kHomeScene);
}

void disciplineTimeGames::delayedPooLooGameOnCancelTask() {
    if (!dogPlayLogicS || dogPlayLogicS->plsRateUs) return;
    dogPlayLogicS->startPooOrLooGameCancelTask();
    dogReactsToTalkS->sayWeMissedTimedEvent();
}

// The argument is not a routine number: 1 settles the morning, 2 the midday and evening together,
// and other values change nothing.
void disciplineTimeGames::setDisciplineDoneForToday(int morningEvening) {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    if (morningEvening == 1) hub->setRoutineState(morning, 1);
    if (morningEvening == 2) {
        hub->setRoutineState(kMidday, 1);
        hub->setRoutineState(evening, 1);
    }
}

void disciplineTimeGames::onApplicationPause(bool paused) {
    // Acts only on the return to the app, and only if the tutorial was done when start read it.
    if (paused || tutDONE != 1) return;
    // Several quick returns within the delay lead to one check, counted from the last.
    cancelInvoke("delayedOnPauseDo");
    invoke("delayedOnPauseDo", kResumeDelay, [this] { delayedOnPauseDo(); });
}

void disciplineTimeGames::delayedOnPauseDo() {
    if (CloudGet::instance) CloudGet::instance->saveProgressOnPause();
    checkIfAlreadyStarted();
}

} // namespace paw
