// The hub's connectivity: the online check after start-up, probing while offline, focus, pause
// and low memory.
#include "game/cloud/CloudGet.hpp"

#include "engine/objects/World.hpp"
#include "game/cloud/SponsorKeys.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw {

namespace {
constexpr std::string_view kProbe = "checkInternetUntilHaveIt";
constexpr std::string_view kConnectionWork = "doStuffOnConnectionEstablished";
constexpr std::string_view kSponsorCheck = "checkSponsorshipDelayed";
constexpr std::string_view kUnpause = "delayedSetBoolUnpause";
constexpr float kSponsorDelayAtStart = 2.5f;
constexpr float kSponsorDelayOnConnection = 1.0f;
constexpr float kFirstProbeAtStart = 1.0f, kProbePeriodAtStart = 5.0f;
constexpr float kFirstProbeOnFocus = 0.2f, kProbePeriodOnFocus = 4.0f;
constexpr float kUnpauseDelay = 2.0f;
} // namespace

void CloudGet::checkOnlineStuffB() {
    // The lists live in this run only; what a quick silent sign-in's listeners reported before
    // this check is no stale party and stays, or its invitations and answers would be lost.
    if (!listenersAded) closePartyDown();
    device::saveFile().saveInt(keys::checkedSponsorOnGameStart, 0);
    invoke(std::string(kSponsorCheck), kSponsorDelayAtStart, [this] { checkSponsorshipDelayed(); });
    if (ReturnInfo::checkForInternet()) return;
    cancelInvoke(kSponsorCheck);
    invokeRepeating(std::string(kProbe), kFirstProbeAtStart, kProbePeriodAtStart,
                    [this] { checkInternetUntilHaveIt(); });
}

void CloudGet::checkInternetUntilHaveIt() {
    if (!ReturnInfo::checkForInternet()) return;
    // Both repetitions (start-up's and the focus's) end with the first probe online.
    cancelInvoke(kProbe);
    doStuffOnConnectionEstablished();
}

void CloudGet::doStuffOnConnectionEstablished() {
    cancelInvoke(kConnectionWork);
    ++connectionWorkRuns;
    if (!cloudAppNull) silentLoginAndSaveProgressToServerTask();
    consentLoadOnInternetConnection();
    if (cloudAppNull) return;
    if (shouldCheckPuzzle()) checkPuzzleVersion();
    getCloudUnixTime();
    invoke(std::string(kSponsorCheck), kSponsorDelayOnConnection, [this] { checkSponsorshipDelayed(); });
}

void CloudGet::closePartyDown() {
    hasInviteForWalk = false;
    walkHostsInvitors->clear();
    partyMembers->clear();
}

void CloudGet::onApplicationFocus(bool focused) {
    if (!focused) {
        haveInternetOnLostFocus = ReturnInfo::checkForInternet();
        return;
    }
    if (haveInternetOnLostFocus) return;
    invokeRepeating(std::string(kProbe), kFirstProbeOnFocus, kProbePeriodOnFocus,
                    [this] { checkInternetUntilHaveIt(); });
}

void CloudGet::onApplicationPause(bool paused) {
    if (paused) {
        listenerPauseServerCloud = true;
        return;
    }
    cancelInvoke(kUnpause);
    invoke(std::string(kUnpause), kUnpauseDelay, [this] { delayedSetBoolUnpause(); });
}

void CloudGet::delayedSetBoolUnpause() {
    listenerPauseServerCloud = false;
}

void CloudGet::onLowMemory() {
    world().unloadUnusedAssets();
}

} // namespace paw
