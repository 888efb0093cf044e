/*
 * Compares the device's local date with two saved ones and runs a reset for each that differs: one
 * for the whole game, one for the current pet. checkAndDo is the way in, at awake and at each
 * resume, and both resets take the date from currentDay, which it sets first. Each reset saves its
 * own date in the same batch as its changes, so a repeated check on that day does nothing more.
 * The cloud part follows half a second later and runs whether or not a reset was due.
 */
#include "game/top/lifecycle/OnceAdayCodeRunLocal.hpp"

#include "engine/objects/World.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/rewards/ClipBoardLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/widgets/home/translateAcitivtesList.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveBatch.hpp"
#include "platform/save/SaveFile.hpp"

#include <spdlog/spdlog.h>

#include <array>
#include <string_view>

namespace paw {

namespace {
constexpr float kSocialDelay = 1.0f;
constexpr float kServerStuffDelay = 0.5f;
// The count must exceed this, so the flag is first raised on day 6.
constexpr int kFacebookAfterDays = 5;
constexpr int kWorldMessageLevel = 3;
constexpr int kRoutines = 3;

// One analytics event tied to an exact day count; the save file keeps 1 under sentKey once it has
// been handled.
struct DayEvent {
    int day;
    std::string_view sentKey;
    std::string_view event;
};
constexpr std::array<DayEvent, 3> kDayEvents{{
    {7, "day7sent", "Day7active"},
    {14, "day14sent", "Day14active"},
    {28, "day28sent", "Day28active"},
}};
} // namespace

// The resets and the delayed cloud step use these references without a null check, so one used
// there in the same way belongs in this list too.
void OnceAdayCodeRunLocal::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("switchHousesLogicS", switchHousesLogicS);
    needs.need("randomEventsLogicS", randomEventsLogicS);
    needs.need("envelopeShowWorld", envelopeShowWorld);
    needs.need("DownloadPuzzle_NOFF", DownloadPuzzle_NOFF);
    needs.need("clipBoardLogicS", clipBoardLogicS);
    needs.need("translateAcitivtesListS", translateAcitivtesListS);
    needs.need("statsLogicS", statsLogicS);
    needs.need("dogReactsToTalk", dogReactsToTalk);
}

void OnceAdayCodeRunLocal::awake() {
    checkAndDo();
    invoke("checkSocialIfWaiting", kSocialDelay, [] {
        if (SocialAspectLogic::instance) SocialAspectLogic::instance->checkAndRunSocial();
    });
}

void OnceAdayCodeRunLocal::onApplicationPause(bool paused) {
    if (!paused) checkAndDo();
}

void OnceAdayCodeRunLocal::checkAndDo() {
    auto& save = device::saveFile();
    const std::string breed = ReturnInfo::getBreed;
    // The dates are compared as text for inequality only, so a clock set back to an earlier day
    // also counts as a new day.
    currentDay = device::clock().localMonthDay();
    savedDay = save.loadString(keys::savedDayOnceDoCode);
    spdlog::info("OnceAdayCodeRunLocal.checkAndDo: today {}, saved '{}'", currentDay, savedDay);
    if (currentDay != savedDay) onNotEqualDayCodeTogether();

    const int days = GameManager::getActiveDayNumberSystemTime();
    if (days > kFacebookAfterDays && save.loadInt(keys::FBshown) == 0)
        switchHousesLogicS->setFacebookShow = true;

    // A date per breed lets a second pet have its reset on a day already begun: after a switch
    // from one pet to another the game-wide date matches, but the other pet's own date may not.
    if (currentDay != save.loadString(keys::forBreed(keys::savedDayOnceDoCodePerPet, breed)))
        resetEverythingForCurrentPet(breed);

    // A resume within half a second of the last check replaces the waiting call, so the cloud step
    // runs once and not twice.
    cancelInvoke("checkAndDoServerStuff");
    invoke("checkAndDoServerStuff", kServerStuffDelay, [this] { checkAndDoServerStuff(); });
}

// The hub and the cloud object may be absent, and their steps are then skipped while the rest of
// the reset still goes through. The hub is fetched once and tested at each use, which keeps the
// steps in their order.
void OnceAdayCodeRunLocal::onNotEqualDayCodeTogether() {
    spdlog::info("OnceAdayCodeRunLocal.onNotEqualDayCodeTogether: new day {}", currentDay);
    auto& save = device::saveFile();
    // All of the reset or none of it: a kill half-way must not leave the day half new.
    platform::SaveBatch batch(save);
    ReturnInfo* hub = ReturnInfo::Instance();
    dogReactsToTalk->compileTodaysDailyActivites();
    save.saveInt(keys::randomDone, 0);
    if (hub) {
        for (int n = 1; n <= kRoutines; ++n) {
            hub->setRoutineState(n, 0);
            hub->saveMissedDiscipline(n, 0);
        }
    }
    // The new date shares the batch with the values it vouches for. Saved outside it, a kill could
    // leave today's date beside yesterday's values, and checkAndDo would not repeat the reset.
    save.saveString(keys::savedDayOnceDoCode, currentDay);
    save.saveInt(keys::sheepFail, 0);
    save.saveInt(keys::clawGamePlay, 1);
    save.saveInt(keys::snackError, 0);
    save.saveString(keys::savedDayPuzzleCheck, "");
    save.saveInt(keys::worldMessageChecked, 0);
    if (hub) hub->deleteMetersWalkedToday();
    if (CloudGet::instance) CloudGet::instance->setSponsorshipClaimedA(0);
    sendDayEventOnce(GameManager::getActiveDayNumberSystemTime());
    if (hub) hub->itemSendController(true);
}

// The day must match exactly: a count of 14 sends only Day14active, even if day7sent is still 0.
// The key keeps a second call with the same count from sending again.
void OnceAdayCodeRunLocal::sendDayEventOnce(int days) {
    auto& save = device::saveFile();
    for (const DayEvent& e : kDayEvents) {
        if (e.day != days || save.loadInt(e.sentKey) != 0) continue;
        if (CloudGet::instance) CloudGet::instance->sendAnalyticsEvent(e.event, "", 0);
        save.saveInt(e.sentKey, 1);
    }
}

// Clears the pet's daily state through the hub and the scene's helpers, counts one more day
// played, and stamps the pet's date. The key parts take the breed from the argument, which
// checkAndDo read once, so the date tested and the date written belong to the same pet.
void OnceAdayCodeRunLocal::resetEverythingForCurrentPet(const std::string& breed) {
    spdlog::info("OnceAdayCodeRunLocal.resetEverythingForCurrentPet: {} on {}", breed, currentDay);
    auto& prefs = device::preferences();
    {
        // The inner braces end the batch before prefs.save() runs below; widening its scope would
        // put that commit inside the batch.
        platform::SaveBatch batch(device::saveFile());
        ReturnInfo* hub = ReturnInfo::Instance();
        if (hub) {
            hub->resetDailyActivites(breed);
            hub->resetDayForMainPrize(breed);
        }
        if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->resetPetStats(breed);
        if (hub) hub->generateDailyBonusThisDay();
        statsLogicS->resetStatsOnDaily();
        clipBoardLogicS->resetCanCollectRewardDaily();
        dogReactsToTalk->resetBonusDailyHide();
        translateAcitivtesListS->updateActivites();
        statsLogicS->setEmojiPositionToOriginal();
        randomEventsLogicS->onNewDaySetRandomEvents();
        dogReactsToTalk->whineSystemOnNewDay();

        const std::string daysPlayed = keys::forBreed(keys::obletnica, breed);
        // Goes up once per date on which this pet is reset, not per calendar day: 4 becomes 5
        // today, and stays 5 through later resumes and through days without play.
        prefs.setInt(daysPlayed, prefs.getInt(daysPlayed) + 1);
        auto& save = device::saveFile();
        save.saveInt(keys::forBreed(keys::fullStats, breed), 0);
        save.saveString(keys::forBreed(keys::savedDayOnceDoCodePerPet, breed), currentDay);
    }
    // The preference store commits on its own, which it cannot inside the batch.
    prefs.save();
}

void OnceAdayCodeRunLocal::checkAndDoServerStuff() {
    puzzleAndMessageCheck();
    showWorldMessage();
}

// Returning early here skips only the puzzle part; checkAndDoServerStuff still goes on to the
// envelope.
void OnceAdayCodeRunLocal::puzzleAndMessageCheck() {
    CloudGet* cloud = CloudGet::instance;
    if (!cloud) return;
    cloud->checkForWorldMessage();
    if (!cloud->shouldCheckPuzzle()) return;
    DownloadPuzzle_NOFF->setActive(true);
    cloud->checkPuzzleVersion();
}

// Needs the tutorial done and a message waiting, then either level 3 or a claimed sponsorship:
// level 2 with a claim shows the envelope, level 2 without one does not. It only ever switches the
// envelope on.
void OnceAdayCodeRunLocal::showWorldMessage() {
    if (device::preferences().getInt(keys::tutDoneN) != 1) return;
    if (device::saveFile().loadInt(keys::haveNewMessage) != 1) return;
    ReturnInfo* hub = ReturnInfo::Instance();
    const bool levelled = hub && hub->currentLevelGet() >= kWorldMessageLevel;
    const bool sponsored = CloudGet::instance && CloudGet::instance->getIsSponsorshipClaimedA() == 1;
    if (levelled || sponsored) envelopeShowWorld->setActive(true);
}

} // namespace paw
