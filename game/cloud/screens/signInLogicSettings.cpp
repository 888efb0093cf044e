#include "game/cloud/screens/signInLogicSettings.hpp"

#include "engine/objects/World.hpp"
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
constexpr float kReloadAfterRestore = 0.2f;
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

void signInLogicSettings::onEnable() {
    onceDoOnShow = true;
    onceDo = false;
    if (ReturnInfo* hub = ReturnInfo::Instance()) language = hub->returnLanguage();
    setSignInButton();
    invoke(std::string(kSetSignInButton), kLabelAgain, [this] { setSignInButton(); });
}

void signInLogicSettings::setSignInButton() {
    const LanguageClassExtra* extra = extraTexts();
    if (!extra) return;
    if (gameServiceSignedIn()) {
        put(signedInAsText, device::cloud().gameService().playerName());
        put(signInBtn, extra->logoutbtn(language));
    } else {
        put(signedInAsText, homeCaption(signedOutLabel));
        put(signInBtn, extra->loginbtnset(language));
    }
}

void signInLogicSettings::showSignedOut() {
    put(signedInAsText, homeCaption(signedOutLabel));
    if (const LanguageClassExtra* extra = extraTexts()) put(signInBtn, extra->loginbtnset(language));
}

void signInLogicSettings::callSignInOnClick() {
    cancelInvoke(kSetSignInButton);
    if (!ReturnInfo::checkForInternet()) {
        if (noInternet)
            noInternet->setActive(true);
        else if (ReturnInfo* hub = ReturnInfo::Instance())
            hub->noInternetShow();
        return;
    }
    onceDo = false;
    if (pleaseWaitLoading) {
        pleaseWaitLoading->gameObject().setActive(true);
        pleaseWaitLoading->setLoadingAgainReset();
    }
    CloudGet* cloud = CloudGet::instance;
    if (!cloud) return;
    if (cloud->isSignedIn())
        cloud->callToSignOutGameService();
    else
        cloud->callToSignInGameService();
}

void signInLogicSettings::successSequence() {
    if (pleaseWaitLoading) pleaseWaitLoading->trigger(somethingWentWrongCall::triggerOut);
    put(signedInAsText, CloudGet::userNameGet.get());
    if (pleaseWaitLoading) pleaseWaitLoading->signInSuccess();
    setSignInButton();
    invoke("setSignInButtonWithDelaySIGNEDIN", kLabelAgain, [this] { setSignInButtonWithDelaySIGNEDIN(); });
}

void signInLogicSettings::handleCode(int code) {
    switch (code) {
    case bound:
        successSequence();
        if (isBreedChoice) invoke("hideSignInHint", kLabelAgain, [this] { hideSignInHint(); });
        break;
    case failed:
    case failure:
        if (pleaseWaitLoading) pleaseWaitLoading->callSomethingWrong();
        setSignInButton();
        break;
    case signedOut:
        if (pleaseWaitLoading) {
            pleaseWaitLoading->trigger(somethingWentWrongCall::triggerOut);
            pleaseWaitLoading->signInSuccess();
        }
        invoke("setSignOutButtonWithDelay", kLabelAgain, [this] { setSignOutButtonWithDelay(); });
        setSignInButton();
        break;
    case anotherAccount:
        if (pleaseWaitLoading) pleaseWaitLoading->signInWithTheRightAccount();
        showSignedOut();
        invoke("setSignInButtonWithDelaySIGNEDIN", kAfterAnotherAccount,
               [this] { setSignInButtonWithDelaySIGNEDIN(); });
        break;
    default:
        return;
    }
    onceDo = true;
}

void signInLogicSettings::lateUpdate() {
    if (onceDoOnShow && gameServiceSignedIn()) {
        onceDoOnShow = false;
        put(signedInAsText, device::cloud().gameService().playerName());
        if (const LanguageClassExtra* extra = extraTexts()) put(signInBtn, extra->logoutbtn(language));
    }
    if (!onceDo) handleCode(CloudGet::signInSucces);
    if (CloudGet::signInSucces == anonymousDone) {
        CloudGet::signInSucces = 0;
        successSequence();
    } else if (CloudGet::signInSucces == anonymousFailed) {
        CloudGet::signInSucces = 0;
        if (pleaseWaitLoading) pleaseWaitLoading->callSomethingWrong();
        setSignInButton();
    }
    if (CloudGet::restoreSuccess == kRestoreFinished) {
        CloudGet::restoreSuccess = 0;
        // The restored lists are saved before the scene goes.
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveListForRestore();
        invoke("reloadScene", kReloadAfterRestore, [this] {
            engine::World& w = world();
            w.loadScene(w.sceneIndex(w.activeSceneName()));
        });
    }
}

void signInLogicSettings::setSignOutButtonWithDelay() {
    showSignedOut();
    setSignInButton();
}

void signInLogicSettings::setSignInButtonWithDelaySIGNEDIN() {
    // After another account's sign-in the warning stays: it was no success.
    if (pleaseWaitLoading && CloudGet::signInSucces != anotherAccount) pleaseWaitLoading->signInSuccess();
    setSignInButton();
}

void signInLogicSettings::hideSignInHint() {
    if (infoSigninBreed) infoSigninBreed->setActive(false);
}

} // namespace paw
