/*
 * Decides when flowers may be collected, shows how long they still need, and lowers the pet's
 * stats at a steady interval. The local clock serves as a cheap first test; when it says the wait
 * is over, confirmWithServer enables a separate component that asks for the server's time.
 * Requests and answers meet in the static CloudGet::unixTimeGot flag, which is cleared before a
 * request and consumed by takeServerTime. onServerTimeUpdated judges flowers and sleep
 * independently, so one call can release both.
 */
#include "game/core/lifecycle/timerLogic.hpp"

#include "engine/objects/Time.hpp"
#include "game/care/sleep/showTimeLeft.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/lifecycle/TimerLogicCheckAndSet.hpp"
#include "game/core/lifecycle/timerLogicTimeListener.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
constexpr int kFlowers = static_cast<int>(ReturnInfo::timedFunctions::flowersPickup);
constexpr int kSleep = static_cast<int>(ReturnInfo::timedFunctions::sleepAt);
constexpr int kRestoredEnergy = 75;
constexpr float kCountdownStep = 1.0f;
constexpr float kCountdownLength = 6.0f;
constexpr std::string_view kCheckedFirstTime = "CheckedFirstTime";

std::string twoDigits(std::int64_t part) {
    return (part <= 9 ? "0" : "") + std::to_string(part);
}

// Set moments whose wait is over by the server clock; unset ones never count.
bool passed(int lastSaved, int elapsedNeeded, std::int64_t serverSeconds) {
    // Widened to 64 bits before adding, so a large stamp plus a wait cannot overflow int. The
    // comparison is strict: saved 1000 with 600 needed is over at 1601, not at 1600.
    return lastSaved > 0 && std::int64_t{lastSaved} + elapsedNeeded < serverSeconds;
}
} // namespace

// Flowers already free are checked with the server just once, remembered in the preferences;
// flowers still resting are checked at each start that finds a connection and a wait over by the
// local clock.
void timerLogic::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    if (ReturnInfo::canCollectCoinsFlowers(kFlowers)) {
        auto& prefs = device::preferences();
        if (prefs.getInt(kCheckedFirstTime) == 1) return;
        prefs.setInt(kCheckedFirstTime, 1);
        prefs.save();
        confirmWithServer();
    } else if (ReturnInfo::checkForInternet() && hub->hasEnoughTimePassedForTimedItemLocalTime(kFlowers)) {
        confirmWithServer();
    }
}

// Reading the flag also clears it, so each answer serves one caller and a second call gets false
// until another answer arrives.
bool timerLogic::takeServerTime() {
    if (!CloudGet::unixTimeGot) return false;
    CloudGet::unixTimeGot = false;
    return true;
}

// Besides answering, this starts what the answer calls for. Online, a flower not free brings up
// the countdown, and a server check if the local wait is over; a free one has its time saved anew
// only when that wait is over. The free state is asked per flower, but the wait is the single
// kFlowers timer.
bool timerLogic::canCollectCoins(int flowerID) {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return false;
    const bool free = ReturnInfo::canCollectCoinsFlowers(flowerID);
    if (ReturnInfo::checkForInternet()) {
        const bool enough = hub->hasEnoughTimePassedForTimedItemLocalTime(kFlowers);
        if (!free) {
            if (enough) confirmWithServer();
            showTimeTillNextFlowerCollection();
            return false;
        }
        if (enough) saveServerTime();
        return true;
    }
    // Offline, collecting is allowed only while no flower has been collected yet; after that the
    // player is told to connect.
    if (!hub->hasCollectedAtLeastOneFlower()) return true;
    if (needInternetInfo) needInternetInfo->setActive(true);
    return false;
}

void timerLogic::confirmWithServer() {
    if (timerLogicCheckAndSet) timerLogicCheckAndSet->setEnabled(true);
}

void timerLogic::saveServerTime() {
    CloudGet::unixTimeGot = false;
    if (CloudGet::instance) CloudGet::instance->getCloudUnixTime();
    if (timerListenerTime) timerListenerTime->setEnabled(true);
}

// Both stamps are set together, since the local one drives the countdown and the first test while
// the server one backs the confirmation.
void timerLogic::onServerTimeGotSaveTime() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) {
        hub->savedServerTimeForItemSet(kFlowers);
        hub->setLocalTimeForTimedItems(kFlowers);
    }
}

void timerLogic::update() {
    countTimer += engine::Time::deltaTime();
    if (countTimer > countCallLimit) updateStats();
}

void timerLogic::updateStats() {
    // Cleared before the conditions are tested, so a blocked call waits a full interval again
    // instead of retrying each frame.
    countTimer = 0;
    ReturnInfo* hub = ReturnInfo::Instance();
    if (DogPlayLogic::tutorialRunning || !hub || hub->getdailyActivitesNewSize() != 0) return;
    if (statsLogicS) statsLogicS->decrementStats();
}

void timerLogic::showTimeTillNextFlowerCollection() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    lastSavedTime = hub->getLocalSavedTimeForTimedItems(kFlowers);
    timeForNextReward = hub->getNeededElapsedTimeForItem(kFlowers);
    if (dogReactsToTalk) dogReactsToTalk->sayFlowersNeedToRest();
    if (showTimeLeftS) showTimeLeftS->gameObject().setActive(true);
    // Both old calls go first: a leftover cancelRepeating from an earlier tap would otherwise cut
    // the new six-second display short.
    cancelInvoke("showTimeRepeated");
    cancelInvoke("cancelRepeating");
    invokeRepeating("showTimeRepeated", 0, kCountdownStep, [this] { showTimeRepeated(); });
    invoke("cancelRepeating", kCountdownLength, [this] { cancelRepeating(); });
}

void timerLogic::showTimeRepeated() {
    // Worked out from the clock at each tick, not counted down, so a late tick still shows the
    // right time.
    showTimePass = lastSavedTime + timeForNextReward - device::clock().utcSeconds();
    const std::string shown = DisplayTime(showTimePass);
    if (showTimeLeftS) showTimeLeftS->showTimeText(shown);
}

void timerLogic::cancelRepeating() {
    cancelInvoke("showTimeRepeated");
}

// Splits seconds into two-digit parts: 3725 gives 1, 2 and 5, shown as 01:02:05. Zero or a
// negative time leaves no part above zero, since division truncates towards zero, and gives the
// sad face and the dog's line instead.
std::string timerLogic::DisplayTime(std::int64_t timeToDisplay) {
    const std::int64_t hours = timeToDisplay / 3600;
    const std::int64_t minutes = (timeToDisplay % 3600) / 60;
    const std::int64_t seconds = (timeToDisplay % 3600) % 60;
    if (hours > 0 || minutes > 0 || seconds > 0)
        return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
    if (dogReactsToTalk) dogReactsToTalk->sayFlowersTryAgain();
    return ":(";
}

void timerLogic::onServerTimeUpdated() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    // The cloud time is divided down to seconds, the unit of the saved stamps.
    const std::int64_t server = CloudGet::unixTime / 1000;
    if (passed(flowerLastSaved, flowerElapsedNeeded, server)) {
        spdlog::info("timerLogic.onServerTimeUpdated: flowers free again");
        hub->setCanCollectCoinsFlowersAll();
        hub->savedServerTimeForItemSet(kFlowers);
    }
    if (passed(sleepLastSaved, sleepElapsedNeeded, server)) {
        spdlog::info("timerLogic.onServerTimeUpdated: sleep over");
        hub->setPetStats(static_cast<int>(ReturnInfo::petStats::Energy), kRestoredEnergy);
        hub->savedServerTimeForItemSet(kSleep);
    }
}

} // namespace paw
