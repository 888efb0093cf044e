/*
 * Turns the recogniser's events into pet replies or fortune answers, one listening turn at a time.
 * A press silences the pet, lowers the volume and starts recording; partial and final results then
 * come in through the listener set in start. The static flags in DogReactsToTalk steer the turn:
 * TalkOrFortune picks the receiver, hashit says a reply was found, and onResultIs says the turn
 * has its result. Ways out of a turn go through volumeBack, because listening runs at listeningDb.
 * A device with no recogniser gets the typing prompt instead.
 */
#include "game/talk/SpeechRecognizerVexa.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/settings/volumeSettingsDo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/SpeakLogic.hpp"
#include "game/talk/speakerCrossPlatform.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <string>

namespace paw {

namespace {
constexpr std::string_view kSentFail = "sentFail";
constexpr std::string_view kFortuneCount = "fortuneQreset";
// Compared after the count is raised: a stored 5 becomes 6 and is answered, a stored 6 becomes 7
// and gets the snack line.
constexpr int kFortuneAnswered = 6;
constexpr int kMissesForDaily = 2;
constexpr int kSecondPressAchievement = 5;
constexpr std::string_view kSaySomething = "Say something :-)";
using Kind = platform::SpeechEvent::Kind;
} // namespace

// Fetched anew on each call and possibly null, so callers test it before use.
platform::SpeechRecognizer* SpeechRecognizerVexa::recognizer() const {
    return device::recognizer();
}

void SpeechRecognizerVexa::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("dogReactsScript", dogReactsScript);
    needs.need("speakerCrossPlatformS", speakerCrossPlatformS);
    needs.need("mainButtonsLogicS", mainButtonsLogicS);
    needs.need("dogPlayLogicS", dogPlayLogicS);
}

std::string_view SpeechRecognizerVexa::detectionLanguage(std::string_view code) {
    if (code == "GERMAN") return "de-DE";
    if (code == "FRANCE") return "fr-FR";
    if (code == "MEXICO") return "es_ES";
    return "en-US";
}

// The DogReactsToTalk flags belong to the class and outlive this object; without the reset a new
// scene could begin in fortune mode or with an old hit.
void SpeechRecognizerVexa::resetFlags() {
    DogReactsToTalk::TalkOrFortune = 0;
    DogReactsToTalk::hashit = false;
    DogReactsToTalk::onResultIs = false;
    onceReset = false;
    iosEndString.clear();
}

void SpeechRecognizerVexa::onEnable() {
    resetFlags();
}

void SpeechRecognizerVexa::start() {
    resetFlags();
    ReturnInfo* hub = ReturnInfo::Instance();
    // Without a hub the code stays empty, and detectionLanguage falls back to "en-US".
    izberijezikan = hub ? hub->returnLanguage() : std::string();
    platform::SpeechRecognizer* r = recognizer();
    if (r && r->existsOnDevice()) {
        r->setListener([this](const platform::SpeechEvent& e) {
            switch (e.kind) {
            case Kind::authorizationFetched:
                OnAuthorizationStatusFetched(e.status);
                break;
            case Kind::availabilityChanged:
                OnAvailabilityChange(e.available);
                break;
            case Kind::partialResult:
                OnPartialResult(e.text);
                break;
            case Kind::finalResult:
                OnFinalResult(e.text);
                break;
            case Kind::errorDuringRecording:
            case Kind::errorOnStart:
                OnError(e.text);
                break;
            case Kind::readyForSpeech:
                OnReadyForSpeech();
                break;
            case Kind::endOfSpeech:
                OnEndOfSpeech();
                break;
            }
        });
        canDoSpeak = true;
        r->setDetectionLanguage(detectionLanguage(izberijezikan));
        return;
    }
    // From here on a press leads to the typing prompt instead of recording.
    speechNotPresent = true;
    if (showTextResultsDebug) canDoSpeak = false;
    // The stored flag keeps the report from being sent again on later starts.
    if (device::preferences().getInt(kSentFail, 0) != 0) return;
    // The machine's type and system tell which devices lack a recogniser; nothing names the player.
    const platform::DeviceInfo& info = device::info();
    if (CloudGet::instance)
        CloudGet::instance->sendAnalyticsEvent(
            std::string(analyticsNoSpeech) + info.deviceModel() + "_" + info.operatingSystem(), "", 0);
    device::preferences().setInt(kSentFail, 1);
}

void SpeechRecognizerVexa::onDestroy() {
    // The listener captures this object, so it must be taken off before the object goes, or a late
    // event would call into freed memory.
    if (platform::SpeechRecognizer* r = recognizer(); r && !speechNotPresent) r->setListener(nullptr);
}

void SpeechRecognizerVexa::sprite(std::string name) {
    if (!buttonObject) return;
    if (auto* image = buttonObject->getComponent<engine::Image>()) image->setSprite(std::move(name));
}

void SpeechRecognizerVexa::volumeBack() {
    if (volumeSetCall) volumeSetCall->setVolumeBackSaved();
}

void SpeechRecognizerVexa::stopRecognizer() {
    if (platform::SpeechRecognizer* r = recognizer()) r->stopIfRecording();
}

void SpeechRecognizerVexa::cancelChecks() {
    if (speakLogScript) speakLogScript->canceliOSsafety();
    cancelInvoke("iOScheckIfEndSpeech");
}

void SpeechRecognizerVexa::echo(std::string_view text) {
    if (showTextResultsDebug && resultText) resultText->setText(std::string(text));
}

void SpeechRecognizerVexa::OnStartRecordingPressed() {
    // Outside the main loop the press only shows the busy sign; the flags of the turn stay
    // untouched.
    if (!dogPlayLogicS->isInMainLoop()) {
        sprite("mute");
        show(busyYah);
        return;
    }
    DogReactsToTalk::hashit = false;
    onceReset = false;
    onButtonPressedReact();
}

void SpeechRecognizerVexa::onButtonPressedReact() {
    // Pending calls, running sequences and current speech all have to end, or the pet would talk
    // on into the listening turn.
    speakerCrossPlatformS->cancelInvoke();
    speakerCrossPlatformS->stopAllSequences();
    speakerCrossPlatformS->stopSpeaking();
    hasBeenPressed = true;
    platform::SpeechRecognizer* r = recognizer();
    if (speechNotPresent || !r) {
        volumeBack();
        show(writeItCauseCantSpeak);
        mainButtonsLogicS->hideHouseButtonsActionRandomEvents();
        return;
    }
    // A second press during a recording ends the turn rather than starting a new one. The pending
    // checks are cancelled too, so they can't act on a turn that is already over.
    if (r->isRecording()) {
        r->stopIfRecording();
        cancelChecks();
        DogReactsToTalk::hashit = false;
        DogReactsToTalk::onResultIs = true;
        volumeBack();
        sprite("mute");
        if (AchievementsLogic::instance)
            AchievementsLogic::instance->onCheckAchievement(kSecondPressAchievement);
        return;
    }
    dogReactsScript->prepareEverythingForListening();
    if (volumeSetCall) volumeSetCall->setGeneralVolume(listeningDb);
    // Arms lateUpdate to close this turn once when a hit comes in.
    onceReset = true;
    r->startRecording(true);
    echo(kSaySomething);
    sprite("yellow");
    DogReactsToTalk::hashit = false;
    DogReactsToTalk::onResultIs = false;
}

void SpeechRecognizerVexa::OnReadyForSpeech() {
    sprite("listen");
    // Puts fortune mode back if the ball is open by the time the recogniser is ready, whatever the
    // press had set.
    if (fortuneBall && fortuneBall->activeInHierarchy()) DogReactsToTalk::TalkOrFortune = 1;
}

void SpeechRecognizerVexa::handToPet(std::string text) {
    // Results can arrive after the player has left the main view; the pet doesn't answer then and
    // the busy sign shows.
    if (DogPlayLogic::isMain) {
        dogReactsScript->dogReactsToTalk(std::move(text));
    } else {
        show(busyYah);
    }
}

void SpeechRecognizerVexa::OnPartialResult(std::string text) {
    echo(text);
    // Kept before the early return below, because iOScheckIfEndSpeech compares this text in both
    // modes.
    iosPartialString = text;
    DogReactsToTalk::onResultIs = false;
    // In talk mode each partial text is tried: "good" goes to the pet, then "good boy", until
    // hashit is set and the rest are dropped. A fortune question waits for the final text, so it
    // isn't answered half spoken.
    if (DogReactsToTalk::TalkOrFortune != 0 || DogReactsToTalk::hashit) return;
    volumeBack();
    handToPet(std::move(text));
}

void SpeechRecognizerVexa::lateUpdate() {
    // Closes the turn after a hit. Clearing onceReset first means the recogniser is stopped once,
    // though hashit stays true over the following frames.
    if (!DogReactsToTalk::hashit || !onceReset) return;
    onceReset = false;
    stopRecognizer();
    volumeBack();
}

void SpeechRecognizerVexa::OnFinalResult(std::string text) {
    echo(text);
    sprite("mute");
    DogReactsToTalk::onResultIs = true;
    // A hit on a partial text has already been answered, so the final text must not bring a second
    // reply.
    if (!DogReactsToTalk::hashit) {
        // A question is cut at its first comma: "will it rain, will it snow" becomes "will it
        // rain". With no comma, find gives npos and substr keeps the whole text.
        if (DogReactsToTalk::TalkOrFortune != 0)
            onClickLogicFortune(text.substr(0, text.find(',')));
        else
            handToPet(std::move(text));
    }
    volumeBack();
}

void SpeechRecognizerVexa::onClickLogicFortune(std::string question) {
    const int n = ReturnInfo::E3getInt(kFortuneCount, 0) + 1;
    // Saved before the choice, so the question that gets the snack line counts as well; the next
    // tap on the ball then reads 7 and doesn't listen.
    ReturnInfo::E3saveInt(kFortuneCount, n);
    if (n > kFortuneAnswered)
        dogReactsScript->fortuneTellSayNeedSnack();
    else
        dogReactsScript->fortuneTellAnswer(std::move(question));
}

void SpeechRecognizerVexa::OnEndOfSpeech() {
    // Ends the span in which handleTruError reacts to an error.
    hasBeenPressed = false;
    volumeBack();
}

void SpeechRecognizerVexa::OnAvailabilityChange(bool available) {
    if (!available) {
        sprite("mute");
        volumeBack();
        return;
    }
    // The first report after the scene starts is only the recogniser saying hello.
    if (countTimes++ > 0) sprite("listen");
}

void SpeechRecognizerVexa::OnAuthorizationStatusFetched(platform::SpeechAuthorization status) {
    // Other statuses leave the button's raycast target as it was.
    if (status != platform::SpeechAuthorization::authorized || !buttonObject) return;
    if (auto* image = buttonObject->getComponent<engine::Image>()) image->setRaycastTarget(true);
}

void SpeechRecognizerVexa::OnError(std::string_view) {
    volumeBack();
    // In fortune mode an error only gives the volume back: no miss is counted and the pet says
    // nothing.
    if (DogReactsToTalk::TalkOrFortune != 0) return;
    ++missCount;
    dogReactsScript->sayDontUnderstandU();
    sprite("mute");
    // Tested for equality, so only the second miss saves the preference; the first, third and
    // later ones don't.
    if (missCount == kMissesForDaily) {
        if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt("talkwithyourpetch");
    }
}

// The argument is ignored: going into a pause and coming out of it both end the listening and
// restore the volume.
void SpeechRecognizerVexa::onApplicationPause(bool) {
    stopRecognizer();
    volumeBack();
}

void SpeechRecognizerVexa::stopListening() {
    cancelChecks();
    stopRecognizer();
    volumeBack();
}

void SpeechRecognizerVexa::stopListeningOnSwitchHouses() {
    platform::SpeechRecognizer* r = recognizer();
    // The volume is given back here only if a recording was cut short; the switch check below runs
    // either way.
    if (!speechNotPresent && r && r->isRecording()) {
        cancelChecks();
        r->stopIfRecording();
        volumeBack();
    }
    safetyVolumeSetOnSwitchRooms();
}

void SpeechRecognizerVexa::safetyVolumeSetOnSwitchRooms() {
    if (volumeSetCall) volumeSetCall->safetyVolumeCheckSwitchHouses();
}

void SpeechRecognizerVexa::handleTruError() {
    // An error counts only between a press and the end of speech. The flag is cleared at once, so
    // a repeated call shows nothing more.
    if (!hasBeenPressed) return;
    hasBeenPressed = false;
    show(writeItCauseCantSpeak);
    mainButtonsLogicS->hideHouseButtonsActionRandomEvents();
    volumeBack();
}

void SpeechRecognizerVexa::handleOnErrorCalliOS() {
    stopRecognizer();
    // Leaves the flags as after a second press: no hit, but the turn has its result.
    DogReactsToTalk::hashit = false;
    DogReactsToTalk::onResultIs = true;
    volumeBack();
    sprite("mute");
}

void SpeechRecognizerVexa::oniOSsafetyCall() {
    cancelChecks();
    volumeBack();
    platform::SpeechRecognizer* r = recognizer();
    if (speechNotPresent || !r) {
        show(writeItCauseCantSpeak);
        mainButtonsLogicS->hideHouseButtonsActionRandomEvents();
        return;
    }
    // The volume is already back by now; with no recording running, flags and sprite must keep the
    // state the turn ended in.
    if (!r->isRecording()) return;
    r->stopIfRecording();
    DogReactsToTalk::hashit = false;
    DogReactsToTalk::onResultIs = true;
    sprite("mute");
}

// Takes speech as ended when two checks in a row see the same text. With partials "hel", "hello",
// "hello", the first check stores "hel", the second differs and stores "hello", and the third
// matches and ends the turn. Empty text never counts, nor do the spell and repeatafterme texts for
// the current language.
void SpeechRecognizerVexa::iOScheckIfEndSpeech() {
    const bool finished = !iosPartialString.empty() && iosPartialString == iosEndString &&
                          iosPartialString != dogReactsScript->change().spell(izberijezikan) &&
                          iosPartialString != dogReactsScript->change().repeatafterme(izberijezikan);
    if (finished) {
        if (speakLogScript) speakLogScript->canceliOSsafety();
        cancelInvoke("iOScheckIfEndSpeech");
        DogReactsToTalk::onResultIs = true;
        stopRecognizer();
        volumeBack();
        // A partial text may already have had its reply, and fortune questions aren't handed on
        // from here.
        if (!DogReactsToTalk::hashit && DogReactsToTalk::TalkOrFortune == 0) handToPet(iosEndString);
    }
    // Stored after the comparison; done earlier, the two texts would always be equal.
    iosEndString = iosPartialString;
}

platform::SpeechAuthorization SpeechRecognizerVexa::recognizerStatus() const {
    platform::SpeechRecognizer* r = recognizer();
    // With no recogniser the answer is restricted, so a caller never sees authorized without one.
    return r ? r->authorizationStatus() : platform::SpeechAuthorization::restricted;
}

void SpeechRecognizerVexa::requestSpeechyPermiss() {
    if (platform::SpeechRecognizer* r = recognizer()) r->requestAccess();
}

// Switches recording on or off directly, leaving volume, flags and sprites alone, unlike
// onButtonPressedReact.
void SpeechRecognizerVexa::onButtonPressedReactTest() {
    platform::SpeechRecognizer* r = recognizer();
    if (!r) return;
    if (r->isRecording())
        r->stopIfRecording();
    else
        r->startRecording(true);
}

} // namespace paw
