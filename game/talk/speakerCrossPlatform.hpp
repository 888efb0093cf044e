#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "platform/speech/TextToSpeech.hpp"

#include <optional>
#include <string>
#include <vector>

namespace paw::engine {
class Slider;
class Text;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class DogReactsToTalk;

// The pet's spoken voice: the lines of its speech cloud through the device's text-to-speech, with
// the voice, speed, pitch and volume of the voice-settings window; a woof where it cannot speak.
class speakerCrossPlatform : public engine::Component {
public:
    static constexpr int kTalkFeature = 4;
    static constexpr float kReadyDelay = 1.5f;
    static constexpr float kResetAgainDelay = 0.5f;
    static constexpr float kSavedVoiceDelay = 1;
    static constexpr float kInstallEventDelay = 5;
    // Below this SDK level a mobile system keeps the lower pitch.
    static constexpr int kHighSdkLevel = 23;

    float speed = 1;
    float pitch = 1;
    float volume = 1;
    std::optional<platform::TtsVoice> voiceSet;
    bool isTTSavaliable = false;
    bool isReady = false;
    bool stopSpeak = false;
    std::string prevString;
    std::vector<std::string> enginesAndroidGet;
    int enginePos = 0;
    int countLang = 0;
    float speedCompare = 0, pitchCompare = 0, volumeCompare = 0;
    bool onlyDoOnce = false;
    std::string versionBuild;

    // Set in the scene.
    engine::Ref<engine::Slider> VolumeSand, PitchSand, SpeedSand;
    engine::Ref<engine::Text> voiceTextAndr, languageTextAndr, engineTextAndr, setVersionText;
    engine::Ref<platform::AudioSourceComponent> dogyWoofSfx;
    engine::Ref<DogReactsToTalk> dogReactsTalkScript;

    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("dogReactsTalkScript", dogReactsTalkScript);
    }
    void start() override;
    void onApplicationPause(bool paused) override;

    void speakNow(const std::string& text);
    void speakForceNow(const std::string& text);
    void stopSpeaking();
    void muteSpeech();
    void unMuteSpeech();
    void iOSsafetyADStalking(bool stop);

    void onReadySetBool();
    void onSpeechReady();

    void setVoiceTextsOnEnable();
    void SetNextEngineR();
    void SetNextEngineL();
    void SetNextVoiceR();
    void SetNextVoiceL();
    void onSpeedSliderChange();
    void onPitchSliderChange();
    void onVolumeSliderChange();
    void onResetClick();
    void onCloseCheckIfValuesChanged();
    void sayIloveYou();
    void updateVoiceSettings();

private:
    bool canSpeak() const { return isTTSavaliable && isReady; }
    void woof();
    void speakPass(const std::string& text);
    void speakWithVoice(const std::string& text);
    void setStuffOnSpeachReady();
    // `samsungName` is the engine name the high-value test looks for (the reset button's run
    // spells it with a capital).
    void configure(bool reset, std::string_view samsungName = "samsung");
    std::string chooseCulture() const;
    void changeEngine(int step);
    void changeVoice(int step);
    void showVoiceLabels();
};

} // namespace paw
