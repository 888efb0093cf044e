/*
 * Extends the shared sign-in flow for a window that closes itself. handleCode takes some outcomes
 * itself and passes the rest to SignInScreen, whose delayed steps come back to the overrides here
 * and send the window out through its animator. CloudGet's static signInSucces and restoreSuccess
 * hold it open during a restore or on the other-account warning. start must have read the scene
 * name before an outcome arrives, because handleCode compares it.
 */
#include "game/cloud/screens/SignInGeneral.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/World.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/cloud/account/SignInCodes.hpp"
#include "game/cloud/screens/somethingWentWrongCall.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"

namespace paw {

namespace {
using namespace signInCodes;
constexpr float kHintAfterSignIn = 1.0f;
constexpr float kRestartAfterRestore = 0.5f;
constexpr float kRestartDelay = 0.1f;
// restoreSuccess while a restore runs: the scene reloads once it ends, so nothing closes before.
constexpr int kRestoreRunning = 11;
constexpr std::string_view kWindowOut = "out";

bool inHome() {
    return GameManager::getCurrentScene() == static_cast<int>(GameManager::sceneName::MainActivity);
}

SocialAspectLogic* socialHub(engine::World& world) {
    engine::GameObject* object = world.find(SocialAspectLogic::objectName);
    return object ? object->getComponent<SocialAspectLogic>() : nullptr;
}
} // namespace

void SignInGeneral::start() {
    sceneName = world().activeSceneName();
    isBreedChoice = sceneName == sceneNames::BreedChoice;
}

void SignInGeneral::setSignInButton() {
    SignInScreen::setSignInButton();
    // The hub writes the player's name, or that nobody is signed in, on the house.
    if (inHome())
        if (SocialAspectLogic* social = socialHub(world())) social->setSignedInHouseSign();
}

void SignInGeneral::showNoInternet() {
    // The field holds a container whose first child is the notice. The hub's notice stands in only
    // when the field is unset; a container without children shows nothing.
    if (!noInternet) {
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->noInternetShow();
    } else if (noInternet->childCount() > 0) {
        noInternet->child(0).setActive(true);
    }
}

bool SignInGeneral::handleCode(int code) {
    // The failure is not shown here, so the waiting window stays up while the anonymous sign-in is
    // tried. Returning true marks the outcome as handled; otherwise the next frame would start
    // another attempt.
    if (code == failed && signInBreed) {
        if (CloudGet::instance) CloudGet::instance->signInAnonymously();
        return true;
    }
    // The base works on the code passed in, so clearing the shared one does not hide the failure
    // from it.
    if (code == failure) CloudGet::signInSucces = 0;
    if (!SignInScreen::handleCode(code)) return false;
    if (code == bound && sceneName == sceneNames::MainActivity) {
        if (SocialAspectLogic::instance) SocialAspectLogic::instance->checkAndRunSocial();
        if (SocialAspectLogic* social = socialHub(world())) social->setSignedInLocal();
    }
    // The code is left standing: the delayed step half a second later reads it to keep the window
    // open.
    if (code == anotherAccount) signInWithIdWarningSet();
    return true;
}

void SignInGeneral::onRestoreFinished() {
    // The restart is only scheduled here, so the lists are saved and the reward is zeroed before
    // it runs. With restartScene's own delay it comes about 0.5 + 0.1 = 0.6 s from now.
    invoke("restartScene", kRestartAfterRestore, [this] { restartScene(); });
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveListForRestore();
    ReturnInfo::E3saveInt(keys::friendsMeterFriendsReward, 0);
}

void SignInGeneral::restartScene() {
    if (GameManager* manager = GameManager::Instance()) manager->restartCurrentScene(kRestartDelay);
}

void SignInGeneral::setSignOutButtonWithDelay() {
    SignInScreen::setSignOutButtonWithDelay();
    // The labels change in either case; only the closing depends on the restore.
    if (CloudGet::restoreSuccess != kRestoreRunning) onDoneSignedIn();
}

void SignInGeneral::setSignInButtonWithDelaySIGNEDIN() {
    // After another account's sign-in the window stays open on its warning.
    if (CloudGet::restoreSuccess == kRestoreRunning || CloudGet::signInSucces == anotherAccount) return;
    showDelayedSuccess();
    setSignInButton();
    onDoneSignedIn();
}

void SignInGeneral::hideSignInHint() {
    if (CloudGet::restoreSuccess != kRestoreRunning) SignInScreen::hideSignInHint();
}

void SignInGeneral::signInWithIdWarningSet() {
    if (sameIdWarningText) sameIdWarningText->setText(somethingWentWrongCall::rightAccountText(language));
    if (sameIdWarningWindow) sameIdWarningWindow->setActive(true);
}

void SignInGeneral::onDoneSignedIn() {
    if (!mainWindowSignIn) return;
    // Only the animation is started; the window object is not deactivated here.
    if (auto* animator = mainWindowSignIn->getComponent<engine::Animator>()) animator->setTrigger(kWindowOut);
}

} // namespace paw
