#include "game/cloud/SocialAspectLogic.hpp"

#include "engine/objects/Transform.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
// The steps that wait for the player to send the invite or to sign in.
constexpr int kSendInviteStep = 4, kSignInStep = 5;

// Steps the hub moves on from by itself: after `seconds`, to `to` (0: the next step).
struct TimedStep {
    int step;
    float seconds;
    int to;
};
constexpr TimedStep timedSteps[] = {{1, 3, 2}, {7, 3, 0}, {8, 4, 0}, {9, 5, 0}, {69, 6, 0}};

bool hasFriends() {
    const CloudGet* cloud = CloudGet::instance;
    return cloud && cloud->friendsDict && !cloud->friendsDict->empty();
}
} // namespace

// The steps after 8 close the run that set the preference, so they pass it.
bool SocialAspectLogic::gateOpen(bool closingRun) const {
    const bool fresh = device::preferences().getInt(socialTutorialKey) == 0;
    return (fresh || closingRun) && !DogPlayLogic::tutorialRunning && !hasFriends();
}

void SocialAspectLogic::awake() {
    // A hub whose scene has ended is on its way out: the new scene's takes its place.
    if (!instance || instance->gameObject().isDestroyed()) instance = this;
}

void SocialAspectLogic::onDestroy() {
    if (instance == this) instance = nullptr;
}

void SocialAspectLogic::socialTutorial(int forcePosition) {
    const bool closingRun = forcePosition == 0 && (currentTutPosition == 8 || currentTutPosition == 9);
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (!gateOpen(closingRun)) {
        if (socialTutorialObject && !socialTutorialObject->isDestroyed()) {
            if (global) global->zaruScriptGet().zaruGoOutAndDisable();
            currentTutPosition = 0;
            socialTutorialRunning = false;
        }
        return;
    }
    StartTutorial* guide = StartTutorial::current();
    if (!global || !guide) return;
    cancelInvoke(starterTimer);
    socialTutorialRunning = true;
    currentTutPosition = forcePosition != 0 ? forcePosition : currentTutPosition + 1;
    const int step = currentTutPosition;
    spdlog::info("SocialAspectLogic.socialTutorial: step {}", step);
    zaruTalksMain& zaru = global->zaruScriptGet();
    zaru.zaruCancelInvokesResetOnBegin();
    if (step == 1) {
        global->destroyAllLerpsBeCarefull();
        createTutorialOverlay();
        global->zaruEnableGameObject();
        zaru.setTextBottomForStars(false);
    }
    guide->startTutorialSocial(step, &gameObject());
    if (step == 8 && socialTutorialObject && socialTutorialObject->childCount() > 0)
        socialTutorialObject->child(0).setActive(true);
    if (step == 10 || step == 70) {
        currentTutPosition = 0;
        socialTutorialRunning = false;
        return;
    }
    for (const TimedStep& timed : timedSteps)
        if (timed.step == step) socialTutorialStarter(timed.seconds, timed.to);
}

// A timer rather than a step sequence: the outdoors, which holds the hub, is still hidden when
// entering it starts the tutorial. Leaving the room cancels it (safetySocialTutorialCancel).
void SocialAspectLogic::socialTutorialStarter(float delay, int forcePosition) {
    if (forcePosition != 0) currentTutPosition = forcePosition;
    invoke(std::string(starterTimer), delay, [this, forcePosition] { socialTutorial(forcePosition); });
}

void SocialAspectLogic::safetySocialTutorialCancel() {
    // The flag stays set, so the add-friend button brings the tutorial back; an idle counter means
    // there is nothing to cancel, and Zaru may be busy elsewhere.
    if (!socialTutorialRunning || currentTutPosition == 0) return;
    cancelInvoke(starterTimer);
    if (lerpingGlobal* global = lerpingGlobal::Instance()) {
        global->zaruScriptGet().zaruGoOutAndDisable();
        global->hideHandHelper();
    }
    currentTutPosition = 0;
}

void SocialAspectLogic::endSocialTutorialForNewFriend() {
    if (!socialTutorialRunning || !hasFriends()) return;
    safetySocialTutorialCancel();
    socialTutorialRunning = false;
}

void SocialAspectLogic::onCloseFriendWindowTutorialCancel() {
    if (currentTutPosition == kSendInviteStep || currentTutPosition == kSignInStep)
        safetySocialTutorialCancel();
}

void SocialAspectLogic::createTutorialOverlay() {
    if (socialTutorialObject) world().destroy(*socialTutorialObject);
    socialTutorialObject.reset();
    if (!tutorialGeneralFab) return;
    engine::GameObject& overlay = world().instantiate(tutorialGeneralFab, &transform());
    overlay.transform().setLocalScale(engine::Vector3::one());
    overlay.transform().setLocalPosition({});
    overlay.transform().setLocalRotationZ(0);
    overlay.setActive(true);
    socialTutorialObject = &overlay;
}

} // namespace paw
