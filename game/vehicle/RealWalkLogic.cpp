/*
 * Decides from accelerometer samples whether the player walks and runs the walk clock accordingly.
 * A repeating timer calls hasChangedPosition, which counts moving and still ticks and calls onWalk
 * or onStop once enough have gathered. Those two switch interval between 1 and 2 and set
 * countTime, which walkClock reads in each frame to advance both clocks or hold them.
 */
#include "game/vehicle/RealWalkLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Input.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/vehicle/walk/walkVideoLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <cmath>
#include <string>

namespace paw {

namespace {
using engine::Mathf;

// The accelerometer's vector as a direction; the zero vector where it is too short to have one.
engine::Vector3 normalised(engine::Vector3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length <= 0.00001f) return {};
    return {v.x / length, v.y / length, v.z / length};
}

bool changed(float now, float before, float drift) {
    // The drift itself is not yet a change: with 5 before and a drift of 1, 6 is still but 6.1 has
    // moved.
    return now > before + drift || now < before - drift;
}
} // namespace

void RealWalkLogic::requiredReferences(engine::RequiredReferences& r) const {
    r.need("CoinGeneratorTrans", CoinGeneratorTrans);
    r.need("TimeCheckGeneratorTrans", TimeCheckGeneratorTrans);
    r.need("endPositionLerpRib", endPositionLerpRib);
    r.need("timeWalking", timeWalking);
    r.need("textCoins", textCoins);
    r.need("orientationChange", orientationChange);
}

void RealWalkLogic::onEnable() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt(keys::walkpet);
    // Cancelling first keeps a second enable from leaving two timers that would count each tick
    // twice.
    cancelInvoke("hasChangedPosition");
    invokeRepeating("hasChangedPosition", firstTick, invokeTime, [this] { hasChangedPosition(); });
    // Both go to 0 together, since their difference is what is still to be banked.
    minutesWalked = 0;
    minutesBanked = 0;
}

void RealWalkLogic::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Without a hub the coin range keeps its defaults of 9 to 15.
    if (hub) {
        minCoinsInMin = hub->rewardCoinsAmountGet(minCoinsReward);
        maxCoinsInMin = hub->rewardCoinsAmountGet(maxCoinsReward);
    }
    coinsToGenerateInAminute.clear();
    xpToGenerateInAminute.clear();
    if (generateCoinsInFirstMin) buildMinuteSchedule();
    platform::PreferenceStore& preferences = device::preferences();
    if (preferences.getInt(keys::WalkDoneOnce, 0) == 0) {
        objectSwitch::show(firstWalkHint);
        if (firstWalkHintText && hub && hub->languagechangeclass)
            firstWalkHintText->setText(
                std::string(hub->languagechangeclass->realWalkTutorial(hub->returnLanguage())));
    }
    countTime = false;
    startTime = engine::Time::time();
    pickedUpCoins = preferences.getInt(keys::coinsPicked, 0);
    startDisciplineGame();
    firstCoinTime = engine::Random::range(1, 4);
    secondCoinTime = engine::Random::range(10, 17);
    if (hub) hub->dailyBonusSetDone(walkBonusTask);
    showCoins();
}

void RealWalkLogic::onDisable() {
    cancelInvoke();
}

void RealWalkLogic::onApplicationPause(bool paused) {
    if (paused) bankWalk();
}

void RealWalkLogic::onApplicationQuit() {
    bankWalk();
}

float RealWalkLogic::sampleAxis(int axis) const {
    const engine::Vector3 n = normalised(world().input().acceleration());
    const float component = axis == 0 ? n.x : axis == 1 ? n.y : n.z;
    // With a speed of 10 the direction (0, 0.6, -0.8) reads 0, 6 and 8. The sign is dropped, so an
    // axis that flips from -0.8 to 0.8 shows no change.
    return std::abs(Mathf::round(component * speed, 2));
}

void RealWalkLogic::hasChangedPosition() {
    walkingSpeed_X = sampleAxis(0);
    walkingSpeed_Y = sampleAxis(1);
    walkingSpeed_Z = sampleAxis(2);
    // One axis is enough, compared with the tick before and not with a resting position.
    const bool moved = changed(walkingSpeed_X, walkingSpeed_Xh, accDrift) ||
                       changed(walkingSpeed_Y, walkingSpeed_Yh, accDrift) ||
                       changed(walkingSpeed_Z, walkingSpeed_Zh, accDrift);
    if (moved) {
        // Totals since the last stop, not runs: still ticks in between count towards a stop.
        if (++countTimesChangedPos >= TimesChangedPosTOvalueAsWalking) {
            // The moving count stays at its threshold until a stop, so during a walk every moving
            // tick clears the still count. A walk therefore ends after 7 still ticks in a row, 0.7
            // s at the default period.
            countTimeStoppedPos = 0;
            onWalk();
        }
    } else if (++countTimeStoppedPos >= TimesChangedPosTOvalueAsStop) {
        // Starting both counts afresh means a new walk needs the full 8 moving ticks again.
        countTimesChangedPos = 0;
        countTimeStoppedPos = 0;
        onStop();
    }
    // Stored only after the comparison, which would otherwise find no change.
    walkingSpeed_Xh = walkingSpeed_X;
    walkingSpeed_Yh = walkingSpeed_Y;
    walkingSpeed_Zh = walkingSpeed_Z;
}

void RealWalkLogic::triggerScenery(std::string_view trigger) {
    for (const auto* animator : {&musicAnimator, &landAnimator, &sunRaysAnimator, &sunAnimator})
        objectSwitch::fire(*animator, trigger);
}

void RealWalkLogic::onWalk() {
    // The detector calls this on each moving tick past the threshold, so all but the first call of
    // a walk must do nothing.
    if (interval != 1) return;
    interval = 2;
    if (walkVidLogic) walkVidLogic->happyReactionGarden();
    triggerScenery("walk");
    if (walkingSound) walkingSound->play();
    objectSwitch::show(particles);
    resumeAllFallingObjects();
    countTime = true;
    if (zaruAdd && zaruAdd->activeSelf()) objectSwitch::fireOn(zaruAdd, "out");
    if (lerpingGlobal* fx = lerpingGlobal::Instance()) fx->hideHandHelper();
}

void RealWalkLogic::onStop() {
    // This comes before the check on interval because onStop repeats while the player stands
    // still, so XP collected after the stop is granted too.
    grantXpBatch();
    if (interval != 2) return;
    interval = 1;
    triggerScenery("stop");
    if (walkingSound) walkingSound->stop();
    objectSwitch::hide(particles);
    countTime = false;
    if (zaruAdd && zaruAdd->activeSelf()) objectSwitch::fireOn(zaruAdd, "in");
}

void RealWalkLogic::grantXpBatch() {
    int sum = 0;
    for (int xp : showLargeXP)
        sum += xp;
    // The list is emptied at once, so the next stop can't grant the same XP again.
    showLargeXP.clear();
    if (sum == 0) return;
    if (lerpingGlobal* fx = lerpingGlobal::Instance())
        fx->showLargeXp(sum, {0, 200, -40}, 85, std::string(xpCanvas));
}

void RealWalkLogic::update() {
    walkClock();
    dropFallenPickups();
}

void RealWalkLogic::walkClock() {
    const float now = engine::Time::time();
    if (!countTime) {
        // Both clocks stand still while the player does.
        startTime = now - time;
        relativeTimeMinStart = now - relativeTimeMin;
        return;
    }
    time = Mathf::round(now - startTime, 1);
    if (isPartyActive && time > partyMaxTimeLimit) endPartyTimeRanOut();
    if (timeWalking) timeWalking->setText(timeText(time));
    gameplayEvents(now);
    // Updated after gameplayEvents, so during that call the field still holds the value from the
    // frame before.
    relativeTimeMin = now - relativeTimeMinStart;
}

std::string RealWalkLogic::timeText(float seconds) {
    const int whole = Mathf::ceilToInt(seconds);
    // The digit is the tenths already run of the current second: 5.3 gives |6 - 5.3 - 1| * 10 = 3
    // and reads "06:30".
    int tenth = Mathf::roundToInt(std::abs(static_cast<float>(whole) - seconds - 1) * 10);
    // A whole second comes out as 10 tenths: 5.0 gives |5 - 5 - 1| * 10 = 10, which becomes 0 and
    // reads "05:00".
    if (tenth > 9) tenth = 0;
    return (whole < 10 ? "0" : "") + std::to_string(whole) + ":" + std::to_string(tenth) + "0";
}

void RealWalkLogic::resetTime() {
    // Restarts the clock only during a walk; while the player stands, the next walkClock works the
    // start out again from time.
    startTime = engine::Time::time();
}

void RealWalkLogic::resetMinuteTime() {
    relativeTimeMinStart = engine::Time::time();
}

void RealWalkLogic::onChangeValuesDev(const DevValues& values) {
    // The thresholds and the scale count from the next tick on.
    accDrift = values.accDrift;
    TimesChangedPosTOvalueAsWalking = values.walkingAfter;
    TimesChangedPosTOvalueAsStop = values.stoppedAfter;
    speed = values.speed;
    invokeTime = values.invokeTime;
}

} // namespace paw
