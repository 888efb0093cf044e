/*
 * Runs the countdown of a sleep from a saved start time. startSnoring resumes or begins the sleep
 * and starts a tick each second; the tick works out the progress afresh from the device clock and,
 * at the end, schedules the wake-up through lightSwitchLogic. stopsnoring ends the timers, the
 * saved start and the sound.
 */
#include "game/care/sleep/SleepLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/care/sleep/lightSwitchLogic.hpp"
#include "game/care/sleep/showTimeLeft.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/device/Clock.hpp"

#include <algorithm>

namespace paw {

namespace {
constexpr float kTick = 1;
constexpr float kWakeDelay = 1;
constexpr float kShibaSnore = 1.2f, kSnore = 1.05f;
} // namespace

void SleepLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("sheepGame_NOFF", sheepGame_NOFF);
    needs.need("handTutorial", handTutorial);
    needs.need("showTimeLeftS", showTimeLeftS);
    needs.need("showTimeWind", showTimeWind);
    needs.need("snoreSound", snoreSound);
    needs.need("maskSleep", maskSleep);
    needs.need("blanketSleep", blanketSleep);
    needs.need("randomEventsLogicS", randomEventsLogicS);
    needs.need("lightSwitchLogicS", lightSwitchLogicS);
}

void SleepLogic::start() {
    takePictures();
    originalPos = {};
    takeSlideTargets();
    // The pitch is chosen here once, from the breed at that time.
    snoreSound->setPitch(ReturnInfo::getBreed == breeds::shibaInu ? kShibaSnore : kSnore);
}

void SleepLogic::startSnoring() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    sleepTimeStartedAt = hub->getUnixTimeSleep();
    // Zero means no sleep is saved, so one begins now. Another value is the start of a sleep under
    // way, which goes on from there.
    if (sleepTimeStartedAt == 0) {
        hub->saveUnixTimeSleep();
        sleepTimeStartedAt = device::clock().utcSeconds();
    }
    showTimeWind->setActive(true);
    // Keeps a single ticker when this is called again during a sleep.
    cancelInvoke("showTimeTickingSleep");
    invokeRepeating("showTimeTickingSleep", 0, kTick, [this] { showTimeTickingSleep(); });
    snoreSound->play();
}

// The sleep follows the device clock: a pause or a closed app never lengthens it, and a clock set
// back before the start counts as no sleep rather than a full one.
void SleepLogic::showTimeTickingSleep() {
    const std::int64_t length = std::max(secondsToCountFrom, 0);
    // With a length of 14400 s and a start 3600 s ago, 3600 are saved, 10800 remain and the share
    // is 0.25. The upper limit keeps the share at 1 after a long absence.
    secondsSaved = std::clamp<std::int64_t>(device::clock().utcSeconds() - sleepTimeStartedAt, 0, length);
    const std::int64_t remaining = length - secondsSaved;
    // A length of zero counts as a full sleep and avoids dividing by zero.
    percentageSleep = length > 0 ? static_cast<float>(secondsSaved) / static_cast<float>(length) : 1.0f;
    if (remaining <= 0) {
        cancelInvoke("showTimeTickingSleep");
        invoke("giveEnergySleptEnoughTime", kWakeDelay, [this] { giveEnergySleptEnoughTime(); });
        return;
    }
    showTimeLeftS->showTimeTextNewVersion(static_cast<int>(remaining));
}

void SleepLogic::onApplicationPause(bool paused) {
    // Back in the app the read-out catches up at once.
    if (!paused && isInvoking("showTimeTickingSleep")) showTimeTickingSleep();
}

void SleepLogic::stopsnoring() {
    cancelInvoke("showTimeTickingSleep");
    // The wake-up may already be waiting out its one-second delay; left alone, it would fire after
    // the sleep was stopped.
    cancelInvoke("giveEnergySleptEnoughTime");
    // Otherwise the next startSnoring would take up this sleep's start again.
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->resetUnixTimeSleep();
    if (auto* anim = showTimeWind->getComponent<engine::Animator>()) anim->setTrigger("out");
    setSheepOFF();
    snoreSound->stop();
}

void SleepLogic::giveEnergySleptEnoughTime() {
    cancelInvoke("giveEnergySleptEnoughTime");
    lightSwitchLogicS->onWakeUpPetFromEnoughSleep();
}

// A stored 0, or no hub, gives the first item: 20 for the blanket, 1 for the mask. An argument
// other than 1 means the mask.
int SleepLogic::getBlankedMaskInt(int blanketMask) {
    ReturnInfo* hub = ReturnInfo::Instance();
    const bool blanket = blanketMask == 1;
    const int chosen = hub ? hub->getlastItemSelected(blanket ? blanketShelf : maskShelf) : 0;
    if (chosen != 0) return chosen;
    return blanket ? firstBlanket : firstMask;
}

void SleepLogic::setSheepOFF() {
    sheepGame_NOFF->setActive(false);
}

} // namespace paw
