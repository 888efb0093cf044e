/*
 * Runs a sign-in attempt from the press to the shown outcome. callSignInOnClick opens the waiting
 * window, rearms onceDo and asks the cloud hub; lateUpdate then polls the hub's static
 * signInSucces until handleCode accepts a code. Delayed steps, which subclasses may override,
 * settle the labels afterwards. restoreSuccess is polled in the same place and leads to
 * onRestoreFinished.
 */
#include "game/cloud/screens/SignInScreen.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/cloud/account/SignInCodes.hpp"
#include "game/cloud/screens/somethingWentWrongCall.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/cloud/GameService.hpp"

namespace paw {

namespace {

constexpr float kLabelAgain = 1.0f;
constexpr float kAfterAnotherAccount = 0.5f;
constexpr std::string_view kSetSignInButton = "setSignInButton";
using namespace signInCodes;
constexpr int kRestoreFinished = 33;

void put(const engine::Ref<engine::Text>& field, std::string_view text) {
    if (field) field->setText(std::string(text));
}

const LanguageClassExtra* extraTexts() {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub ? hub->languageClassExtra.get() : nullptr;
}

bool gameServiceSignedIn() {
    return device::cloud().gameService().isAuthenticated();
}

} // namespace

void SignInScreen::onEnable() {
    onceDoOnShow = true;
    // An outcome this screen showed is not shown again when it opens with its waiting window
    // closed: a window opened after a sign-out would otherwise close itself a second later. (An
    // open waiting window clears the code as it becomes active.)
    if (pleaseWaitLoading && pleaseWaitLoading->gameObject().activeSelf()) onceDo = false;
    if (ReturnInfo* hub = ReturnInfo::Instance()) language = hub->returnLanguage();
    setSignInButton();
    // The second refresh catches a game service state that changed after opening. Its name lets
    // callSignInOnClick cancel it.
    invoke(std::string(kSetSignInButton), kLabelAgain, [this] { setSignInButton(); });
}

void SignInScreen::setSignInButton() {
    const LanguageClassExtra* extra = extraTexts();
    if (!extra) return;
    if (gameServiceSignedIn()) {
        put(signedInAsText, device::cloud().gameService().playerName());
        put(signInBtn, extra->logoutbtn(language));
    } else {
        showSignedOut();
    }
}

// The caption needs no extra texts, so it is written even when the button's label has to stay as
// it is.
void SignInScreen::showSignedOut() {
    put(signedInAsText, homeCaption(signedOutLabel));
    if (const LanguageClassExtra* extra = extraTexts()) put(signInBtn, extra->loginbtnset(language));
}

void SignInScreen::callSignInOnClick() {
    // A refresh still pending from opening would rewrite the labels in the middle of the attempt.
    cancelInvoke(kSetSignInButton);
    if (!ReturnInfo::checkForInternet()) {
        showNoInternet();
        return;
    }
    onceDo = false;
    // The window opens before the hub is called because its onEnable clears signInSucces; the
    // other way round, an outcome set during the call would be lost. The explicit reset restores
    // the loading text even if the window was open already.
    if (pleaseWaitLoading) {
        pleaseWaitLoading->gameObject().setActive(true);
        pleaseWaitLoading->setLoadingAgainReset();
    }
    CloudGet* cloud = CloudGet::instance;
    if (!cloud) return;
    // The direction of the press follows the hub's own state, while the labels follow the game
    // service's.
    if (cloud->isSignedIn())
        cloud->callToSignOutGameService();
    else
        cloud->callToSignInGameService();
}

void SignInScreen::successSequence() {
    if (pleaseWaitLoading) pleaseWaitLoading->trigger(somethingWentWrongCall::triggerOut);
    put(signedInAsText, CloudGet::userNameGet.get());
    if (pleaseWaitLoading) pleaseWaitLoading->signInSuccess();
    // This replaces the name just written with the game service's view, unless the extra texts are
    // absent, when setSignInButton returns early.
    setSignInButton();
    invoke("setSignInButtonWithDelaySIGNEDIN", kLabelAgain, [this] { setSignInButtonWithDelaySIGNEDIN(); });
}

// False leaves onceDo unset, so lateUpdate asks again on the next frame until a code listed here
// arrives.
bool SignInScreen::handleCode(int code) {
    switch (code) {
    case bound:
        successSequence();
        if (isBreedChoice) invoke("hideSignInHint", kLabelAgain, [this] { hideSignInHint(); });
        return true;
    case failed:
    case failure:
        if (pleaseWaitLoading) pleaseWaitLoading->callSomethingWrong();
        setSignInButton();
        return true;
    case signedOut:
        if (pleaseWaitLoading) {
            pleaseWaitLoading->trigger(somethingWentWrongCall::triggerOut);
            pleaseWaitLoading->signInSuccess();
        }
        invoke("setSignOutButtonWithDelay", kLabelAgain, [this] { setSignOutButtonWithDelay(); });
        setSignInButton();
        return true;
    case anotherAccount:
        if (pleaseWaitLoading) pleaseWaitLoading->signInWithTheRightAccount();
        // The signed-out labels are forced rather than read from the game service, which may still
        // report a signed-in player.
        showSignedOut();
        invoke("setSignInButtonWithDelaySIGNEDIN", kAfterAnotherAccount,
               [this] { setSignInButtonWithDelaySIGNEDIN(); });
        return true;
    default:
        return false;
    }
}

void SignInScreen::lateUpdate() {
    // Catches a game service sign-in that completes after onEnable wrote the labels, once per
    // showing.
    if (onceDoOnShow && gameServiceSignedIn()) {
        onceDoOnShow = false;
        put(signedInAsText, device::cloud().gameService().playerName());
        if (const LanguageClassExtra* extra = extraTexts()) put(signInBtn, extra->logoutbtn(language));
    }
    // The accepted code stays in signInSucces for the delayed steps to read; onceDo is what stops
    // it from being handled on every frame.
    if (!onceDo && handleCode(CloudGet::signInSucces)) onceDo = true;
    // These codes bypass onceDo, so they are zeroed first to be handled once. This also shows the
    // result of an anonymous sign-in begun after onceDo was set.
    if (CloudGet::signInSucces == anonymousDone) {
        CloudGet::signInSucces = 0;
        successSequence();
    } else if (CloudGet::signInSucces == anonymousFailed) {
        CloudGet::signInSucces = 0;
        if (pleaseWaitLoading) pleaseWaitLoading->callSomethingWrong();
        setSignInButton();
    }
    if (CloudGet::restoreSuccess == kRestoreFinished) {
        // Cleared before the call, so the next frame does not schedule a second reload.
        CloudGet::restoreSuccess = 0;
        onRestoreFinished();
    }
}

void SignInScreen::setSignOutButtonWithDelay() {
    // Writes the signed-out caption even without extra texts; setSignInButton then corrects it if
    // the game service is still signed in.
    showSignedOut();
    setSignInButton();
}

void SignInScreen::showDelayedSuccess() {
    if (pleaseWaitLoading && CloudGet::signInSucces != anotherAccount) pleaseWaitLoading->signInSuccess();
}

void SignInScreen::setSignInButtonWithDelaySIGNEDIN() {
    showDelayedSuccess();
    setSignInButton();
}

void SignInScreen::hideSignInHint() {
    if (infoSigninBreed) infoSigninBreed->setActive(false);
}

} // namespace paw
