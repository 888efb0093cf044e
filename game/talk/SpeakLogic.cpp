/*
 * Stands between the talk button and the recogniser, letting a listening turn start only with
 * internet and microphone permission. A press first resets the mode to talk, then passes to the
 * fortune path if the ball is open. Both paths end in the recogniser's OnStartRecordingPressed, or
 * in a notice or permission request. The mode travels in DogReactsToTalk::TalkOrFortune, which the
 * recogniser reads when results arrive.
 */
#include "game/talk/SpeakLogic.hpp"

#include "engine/objects/World.hpp"
#include "game/ads/device/AndroidPermissions.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/SpeechRecognizerVexa.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

namespace {
constexpr std::string_view kPermissionFirst = "PermissionFirst";
constexpr std::string_view kCloseNotice = "CloseBtnHtoS";
constexpr std::string_view kTalkButton = "SpeakButton";
constexpr float kHandDelay = 0.5f;
constexpr int kFortuneAchievement = 13;

bool shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}
} // namespace

void SpeakLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("recordingCanvas", recordingCanvas);
    needs.need("howToTalkShow", howToTalkShow);
    needs.need("infoPermissionHow", infoPermissionHow);
}

void SpeakLogic::showNoInternet() {
    if (noInternetSign && !noInternetSign->activeSelf()) noInternetSign->setActive(true);
}

void SpeakLogic::onSpeakStart() {
    DogReactsToTalk::TalkOrFortune = 0;
    isConnected = ReturnInfo::checkForInternet();
    if (!isConnected) {
        showNoInternet();
        return;
    }
    // With the ball open the same button asks a fortune question, so the mode set to 0 above
    // becomes 1 again.
    if (shown(fortuneBall)) {
        onClickListeFortune();
        return;
    }
    // Saved as seen before it is shown, and there is no return: the microphone check below still
    // runs on the same press.
    if (!ReturnInfo::noticeHowTalk()) {
        ReturnInfo::saveNoticeHowTalk();
        howToTalkShow->setActive(true);
        invoke("showHandClose", kHandDelay, [this] {
            lerpingGlobal* fx = lerpingGlobal::Instance();
            // Looked up only when the delay has passed, since the notice may be gone by then; the
            // hint is then skipped.
            if (engine::GameObject* close = world().find(kCloseNotice); fx && close)
                fx->showHandHelperIn(nullptr, close, false, 0, false, true, 0.5f, -0.4f);
        });
    }
    if (AndroidPermissions::getMicPermissionBoolOnly()) {
        recordingCanvas->OnStartRecordingPressed();
        lerpingGlobal* fx = lerpingGlobal::Instance();
        if (fx && fx->zaruMainObject && fx->zaruMainObject->activeInHierarchy()) {
            fx->zaruScriptGet().zaruGoOutAndDisable();
            fx->hideHandHelper();
        }
        return;
    }
    // Read before askMicrophone stores its 1, so the very first request comes without the
    // explanation and later ones show it too.
    if (ReturnInfo::E3getInt(kPermissionFirst, 0) != 0) infoPermissionHow->setActive(true);
    startSequence(askMicrophone());
}

engine::Sequence SpeakLogic::askMicrophone() {
    AndroidPermissions::getMicPermission();
    ReturnInfo::E3saveInt(kPermissionFirst, 1);
    co_await engine::nextFrame();
}

// A tap without permission only asks for it, so the player must tap again to be heard. The
// achievement check runs whichever way the tap goes.
void SpeakLogic::onClickListeFortune() {
    DogReactsToTalk::hashit = false;
    DogReactsToTalk::TalkOrFortune = 1;
    if (AndroidPermissions::getMicPermissionBoolOnly()) {
        if (ReturnInfo::checkForInternet()) {
            recordingCanvas->OnStartRecordingPressed();
        } else {
            showNoInternet();
        }
    } else {
        AndroidPermissions::getMicPermission();
    }
    if (AchievementsLogic::instance) AchievementsLogic::instance->onCheckAchievement(kFortuneAchievement);
}

void SpeakLogic::iOSsafetyCheck() {
    // Once hashit is set the pet has its match, and the recogniser needs no forced end.
    if (!DogReactsToTalk::hashit && recordingCanvas) recordingCanvas->oniOSsafetyCall();
}

void SpeakLogic::zaruTutorialSpeekDo() {
    lerpingGlobal* fx = lerpingGlobal::Instance();
    if (!fx) return;
    engine::GameObject* button = world().find(kTalkButton);
    // With no button in the scene there is nothing to point at, so a hand left over from before is
    // hidden.
    if (!button) {
        fx->hideHandHelper();
        return;
    }
    zaruTalksMain& zaru = fx->zaruScriptGet();
    zaru.goToThisPositionWithOffsetTutorial(button, -3, -1, 0.5f);
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->languageClassExtra)
        zaru.zaruSaySomething(std::string(hub->languageClassExtra->tutorialSpeak(hub->returnLanguage())),
                              false);
    fx->showHandHelperInContinous(nullptr, button, false, 0, true, true, 0.5f, -2.25f, false,
                                  &button->transform());
    // The effect runs between the guide and the hand, so it waits until the hand is really
    // visible.
    if (fx->handHelper && fx->handHelper->activeInHierarchy())
        fx->showAttentionSfx(1, &zaru.transform(), &fx->handHelper->transform(), 1, true);
}

} // namespace paw
