#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"
#include "platform/speech/SpeechRecognizer.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Text;
}

namespace paw {

class DogReactsToTalk;
class speakerCrossPlatform;
class volumeSettingsDo;
class MainButtonsLogic;
class DogPlayLogic;
class SpeakLogic;

// One press of the talk button, one listening turn: what is heard goes to the pet's keyword
// replies, or to the fortune teller while the ball is open. The game is silent while it listens
// and every way out of a turn gives the player's volume back.
class SpeechRecognizerVexa : public engine::Component {
public:
    // Final results without a reply since the pet last said it likes the player's voice.
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        int countyHint = 0;
    };
    static inline engine::StateField<&PerGame::countyHint> countyHint;
    static constexpr float listeningDb = -80;
    static constexpr std::string_view analyticsNoSpeech = "SpeechNotWorking_";

    // ---- set in the scene ----
    engine::Ref<DogReactsToTalk> dogReactsScript;
    engine::Ref<speakerCrossPlatform> speakerCrossPlatformS;
    engine::Ref<volumeSettingsDo> volumeSetCall;
    engine::Ref<MainButtonsLogic> mainButtonsLogicS;
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<SpeakLogic> speakLogScript;
    engine::Ref<engine::GameObject> buttonObject, busyYah, writeItCauseCantSpeak, hintShow, infoPermissionHow,
        fortuneBall;
    engine::Ref<engine::Text> resultText;
    bool showTextResultsDebug = false;

    // ---- state ----
    std::string izberijezikan;
    bool onceReset = false;
    std::string iosPartialString, iosEndString;
    bool speechNotPresent = false;
    bool hasBeenPressed = false;
    int missCount = 0;
    int countTimes = 0;
    bool canDoSpeak = false;
    bool canPress = true;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void start() override;
    void lateUpdate() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    void OnStartRecordingPressed();
    void onButtonPressedReact();
    void stopListening();
    void stopListeningOnSwitchHouses();
    void setBoolCanSpeakTrue() { canDoSpeak = true; }

    // ---- the recogniser's events ----
    void OnAuthorizationStatusFetched(platform::SpeechAuthorization status);
    void OnAvailabilityChange(bool available);
    void OnError(std::string_view text);
    void OnFinalResult(std::string text);
    void OnPartialResult(std::string text);
    void OnReadyForSpeech();
    void OnEndOfSpeech();
    void onClickLogicFortune(std::string question);

    // ---- for the scene's controls ----
    void handleTruError();
    void handleOnErrorCalliOS();
    void oniOSsafetyCall();
    void iOScheckIfEndSpeech();
    void showBusySpeakBtn() { show(busyYah); }
    void showPermissionHow() { show(infoPermissionHow); }
    void safetyVolumeSetOnSwitchRooms();
    platform::SpeechAuthorization recognizerStatus() const;
    void requestSpeechyPermiss();
    void onButtonPressedReactTest();

    // The recogniser's locale for a language code.
    static std::string_view detectionLanguage(std::string_view code);

private:
    platform::SpeechRecognizer* recognizer() const;
    void resetFlags();
    void sprite(std::string name);
    void volumeBack();
    void stopRecognizer();
    void cancelChecks();
    void handToPet(std::string text);
    void echo(std::string_view text);
    static void show(const engine::Ref<engine::GameObject>& object) {
        if (object) object->setActive(true);
    }
};

} // namespace paw
