/*
 * Speaks the pet's lines through the device's text-to-speech and keeps the engine, voice, speed,
 * pitch and volume used for them. start waits for the speech service; once it is ready and the
 * talk feature is unlocked, configure runs a single time and settles the engine before the voice,
 * then the three numbers. The settings window works on the same fields and stores its changes as
 * they are made, so the next line is spoken with them. speakPass and speakForceNow stay silent
 * while stopSpeak is set.
 */
#include "game/talk/speakerCrossPlatform.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/device/DeviceInfo.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace paw {

namespace {
constexpr int kSpeed = 1, kPitch = 2, kVolume = 3;
constexpr std::string_view kVoiceTaken = "en-US-language";
constexpr std::string_view kDefault = "Default";

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold in non-ASCII text.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
// Only the haystack is lowered, so the needle must be given in lower case or it cannot match a
// capital.
bool contains(std::string_view haystack, std::string_view needle) {
    return lower(haystack).find(needle) != std::string::npos;
}
// With nameOtherwise false an unknown engine gets the Google label; with true it is shown under
// its own name.
std::string engineLabel(std::string_view engine, bool nameOtherwise) {
    if (contains(engine, "samsung")) return "Samsung";
    if (!nameOtherwise || contains(engine, "google")) return "Google :)";
    return std::string(engine);
}
// Keeps an index inside a list in both directions: of 4 entries, -1 becomes 3 and 4 becomes 0.
// Size 0 gives 0 and avoids a division by zero.
int wrap(int value, int size) {
    return size == 0 ? 0 : ((value % size) + size) % size;
}
float sliderValue(const engine::Ref<engine::Slider>& slider) {
    return slider ? slider->value() : 0;
}
// Sets the slider silently, so the change handlers do not save the value that was just loaded.
void setSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (slider) slider->setValueWithoutNotify(value);
}
void setLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->setText(std::move(text));
}
} // namespace

void speakerCrossPlatform::start() {
    // The voice service keeps the action until it is ready, which may be after this scene is gone.
    device::speech().whenReady([self = engine::Ref<speakerCrossPlatform>(this)] {
        if (self) self->onReadySetBool();
    });
    versionBuild = std::string(platform::DeviceInfo::appVersion());
    setLabel(setVersionText, "V." + versionBuild);
    // The flag is stored before the event is sent, so the event goes out at most once, and not at
    // all if CloudGet is absent at that moment.
    invoke("delayedSend", kInstallEventDelay, [this] {
        if (ReturnInfo::E3getInt("firstInstall", 0) != 0) return;
        ReturnInfo::E3saveInt("firstInstall", 1);
        if (CloudGet::instance) CloudGet::instance->sendAnalyticsEvent("GameInstalled" + versionBuild, "", 0);
    });
}

// The argument is ignored: speech stops on pausing and on resuming alike.
void speakerCrossPlatform::onApplicationPause(bool) {
    stopSpeaking();
}

// ---- speaking ----

void speakerCrossPlatform::woof() {
    if (!dogyWoofSfx) return;
    dogyWoofSfx->gameObject().setActive(true);
    dogyWoofSfx->play();
}

void speakerCrossPlatform::speakNow(const std::string& text) {
    if (canSpeak())
        speakPass(text);
    else
        woof();
}

// Cuts off a line still being spoken before starting the new one. Callers check canSpeak()
// themselves.
void speakerCrossPlatform::speakWithVoice(const std::string& text) {
    platform::TextToSpeech& tts = device::speech();
    if (tts.isSpeaking()) tts.silence();
    tts.speakNative(text, voiceSet, speed, pitch, volume, true);
}

// Skips a text equal to the one before: A, A, B, A is heard as A, B, A. The text is remembered
// even when it was not spoken, so a line held back by stopSpeak also counts as the previous one.
void speakerCrossPlatform::speakPass(const std::string& text) {
    if (text != prevString && canSpeak() && !stopSpeak) speakWithVoice(text);
    prevString = text;
}

// Leaves prevString alone, so the same line can be spoken again and again.
void speakerCrossPlatform::speakForceNow(const std::string& text) {
    if (canSpeak() && !stopSpeak) speakWithVoice(text);
}

void speakerCrossPlatform::stopSpeaking() {
    platform::TextToSpeech& tts = device::speech();
    if (!canSpeak() || !tts.isSpeaking()) return;
    tts.pause();
    tts.silence();
}

void speakerCrossPlatform::muteSpeech() {
    if (!canSpeak()) return;
    device::speech().silence();
    stopSpeak = true;
}

void speakerCrossPlatform::unMuteSpeech() {
    if (canSpeak()) stopSpeak = false;
}

// Sets stopSpeak as muteSpeech does, but also mutes the service itself. Both have to be undone
// together, which is what a call with false does.
void speakerCrossPlatform::iOSsafetyADStalking(bool stop) {
    platform::TextToSpeech& tts = device::speech();
    if (!isTTSavaliable) return;
    stopSpeak = stop;
    if (stop) {
        tts.silence();
        tts.mute();
    } else if (tts.isMuted()) {
        tts.unmute();
    }
}

// ---- readiness and configuration ----

void speakerCrossPlatform::onReadySetBool() {
    // While the feature is locked it returns before the setup, so onlyDoOnce stays false and a
    // later call can still configure. Unlocked, the setup runs at once and isReady follows after
    // kReadyDelay.
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->isFeatureUnlocked(kTalkFeature)) {
        isTTSavaliable = false;
        isReady = false;
        return;
    }
    invoke("setReady", kReadyDelay, [this] { isReady = true; });
    setStuffOnSpeachReady();
}

void speakerCrossPlatform::onSpeechReady() {
    setStuffOnSpeachReady();
}

// On the first run ever the defaults are applied now and once more after kResetAgainDelay, that
// time with the window's labels and sliders refreshed. Later runs load what was stored.
void speakerCrossPlatform::setStuffOnSpeachReady() {
    if (onlyDoOnce) return;
    onlyDoOnce = true;
    if (ReturnInfo::E3getInt(keys::firstTimeSetVoice, 0) != 0) {
        configure(false);
        return;
    }
    ReturnInfo::E3saveInt(keys::firstTimeSetVoice, 1);
    configure(true);
    invoke("onResetClick", kResetAgainDelay, [this] { onResetClick(); });
}

// Takes the first culture of the device's language if a voice for it exists, otherwise the second:
// "de" gives de-DE or else de-DK. A language not in the table gives en-US.
std::string speakerCrossPlatform::chooseCulture() const {
    struct Choice {
        std::string_view language, first, second;
    };
    static constexpr std::array<Choice, 4> choices{{{"en", "en-US", "en-GB"},
                                                    {"fr", "fr-FR", "fr-CA"},
                                                    {"es", "es-ES", "es-US"},
                                                    {"de", "de-DE", "de-DK"}}};
    const std::string language = device::info().language();
    for (const Choice& c : choices)
        if (language == c.language)
            return std::string(device::speech().isVoiceForCultureAvailable(c.first) ? c.first : c.second);
    return "en-US";
}

// With reset it drops the stored choices, picks defaults and saves them; without it the stored
// engine and voice are used where there are any.
void speakerCrossPlatform::configure(bool reset, std::string_view samsungName) {
    platform::TextToSpeech& tts = device::speech();
    // The slider positions at this moment are what onCloseCheckIfValuesChanged compares against
    // later.
    volumeCompare = sliderValue(VolumeSand);
    pitchCompare = sliderValue(PitchSand);
    speedCompare = sliderValue(SpeedSand);
    bool changed = false;
    if (reset)
        ReturnInfo::setChangedVoiceSettings(false);
    else
        changed = ReturnInfo::hasChangedVoiceSettings();

    enginesAndroidGet = tts.engines();
    const std::string storedEngine = ReturnInfo::getAndroidEngineSettings();
    if (storedEngine.empty() || reset) {
        std::string engine;
        // The last matching engine wins. With no match an empty name is stored, the current engine
        // stays, and the next configure searches again.
        for (const std::string& name : enginesAndroidGet)
            if (contains(name, "google")) engine = name;
        ReturnInfo::saveAndroidEngineSettings(engine);
        if (!engine.empty()) tts.setEngine(engine);
    } else {
        tts.setEngine(storedEngine);
    }
    isTTSavaliable = tts.isAvailable();

    const std::string culture = chooseCulture();
    const std::string storedVoice = ReturnInfo::getVoiceEngineSettingsNEW();
    if (storedVoice.empty() || reset) {
        // Falls back from the culture's voice to the service's default one; for an English culture
        // kVoiceTaken replaces either when available. voiceSet can still end up null, which the
        // labels show as Default.
        voiceSet = tts.voiceForCulture(culture, 0, "en", true);
        if (!voiceSet) voiceSet = tts.voiceForName(tts.defaultVoiceName());
        if (culture.find("en") != std::string::npos && tts.isVoiceForNameAvailable(kVoiceTaken))
            voiceSet = tts.voiceForName(kVoiceTaken);
    } else {
        // storedVoice is captured by value because the local is gone when the timer fires. Until
        // then voiceSet keeps its former value, and a name no longer found leaves it null.
        invoke("selectSavedVoice", kSavedVoiceDelay, [this, storedVoice] {
            voiceSet = device::speech().voiceForName(storedVoice);
            if (voiceSet) showVoiceLabels();
        });
    }

    // A device with no known SDK level counts as high only through samsungName, which must equal
    // an engine's name exactly.
    const std::optional<int> sdk = device::info().sdkLevel();
    const bool high =
        (sdk && *sdk >= kHighSdkLevel) ||
        std::find(enginesAndroidGet.begin(), enginesAndroidGet.end(), samsungName) != enginesAndroidGet.end();
    // The player's own values win. Otherwise a device that is not high gets the fixed pitch 1.5
    // and volume 1.0. Whatever is chosen is then stored, so the settings sliders load the same
    // numbers.
    if (changed) {
        speed = ReturnInfo::getVoiceSettings(kSpeed, false);
        pitch = ReturnInfo::getVoiceSettings(kPitch, false);
        volume = ReturnInfo::getVoiceSettings(kVolume, false);
    } else {
        speed = ReturnInfo::getVoiceSettings(kSpeed, true);
        pitch = high ? ReturnInfo::getVoiceSettings(kPitch, true) : 1.5f;
        volume = high ? ReturnInfo::getVoiceSettings(kVolume, true) : 1.0f;
    }
    ReturnInfo::saveVoiceSettings(kSpeed, speed);
    ReturnInfo::saveVoiceSettings(kPitch, pitch);
    ReturnInfo::saveVoiceSettings(kVolume, volume);
    if (reset && voiceSet) ReturnInfo::saveVoiceEngineSettingsNEW(voiceSet->name);
}

// ---- the settings window ----

void speakerCrossPlatform::showVoiceLabels() {
    setLabel(voiceTextAndr, voiceSet ? voiceSet->name : std::string(kDefault));
    setLabel(languageTextAndr, voiceSet ? voiceSet->culture : std::string(kDefault));
}

void speakerCrossPlatform::setVoiceTextsOnEnable() {
    showVoiceLabels();
    setSlider(VolumeSand, volume);
    setSlider(SpeedSand, speed);
    setSlider(PitchSand, pitch);
    setLabel(engineTextAndr, engineLabel(device::speech().currentEngine(), false));
}

// Steps round the engine list: with 3 engines, one step left of the first is the third. The
// reference into enginesAndroidGet must stay valid to the end, so the list may not be refilled in
// between.
void speakerCrossPlatform::changeEngine(int step) {
    platform::TextToSpeech& tts = device::speech();
    enginesAndroidGet = tts.engines();
    if (enginesAndroidGet.empty()) return;
    countLang = 0;
    enginePos = wrap(enginePos + step, static_cast<int>(enginesAndroidGet.size()));
    const std::string& engine = enginesAndroidGet[static_cast<size_t>(enginePos)];
    tts.setEngine(engine);
    setLabel(engineTextAndr, engineLabel(engine, true));
    if (voiceSet) showVoiceLabels();
    ReturnInfo::saveAndroidEngineSettings(engine);
    // countLang was set to 0 above, so this lands on the new engine's second voice, or on its
    // first if it has just one, and stores it in place of the old engine's voice.
    SetNextVoiceR();
}

void speakerCrossPlatform::SetNextEngineR() {
    changeEngine(1);
}
void speakerCrossPlatform::SetNextEngineL() {
    changeEngine(-1);
}

// Reads the voices afresh, since the list depends on the engine now set; an empty list leaves the
// voice and the settings untouched.
void speakerCrossPlatform::changeVoice(int step) {
    const auto voices = device::speech().voices();
    if (voices.empty()) return;
    countLang = wrap(countLang + step, static_cast<int>(voices.size()));
    voiceSet = device::speech().voiceForName(voices[static_cast<size_t>(countLang)].name, true);
    if (voiceSet) {
        showVoiceLabels();
        ReturnInfo::saveVoiceEngineSettingsNEW(voiceSet->name);
    }
    ReturnInfo::setChangedVoiceSettings(true);
}

void speakerCrossPlatform::SetNextVoiceR() {
    changeVoice(1);
}
void speakerCrossPlatform::SetNextVoiceL() {
    changeVoice(-1);
}

void speakerCrossPlatform::onSpeedSliderChange() {
    speed = sliderValue(SpeedSand);
    ReturnInfo::saveVoiceSettings(kSpeed, speed);
}
void speakerCrossPlatform::onPitchSliderChange() {
    pitch = sliderValue(PitchSand);
    ReturnInfo::saveVoiceSettings(kPitch, pitch);
}
void speakerCrossPlatform::onVolumeSliderChange() {
    volume = sliderValue(VolumeSand);
    ReturnInfo::saveVoiceSettings(kVolume, volume);
}

// Marks the settings as the player's own, so that the next configure without reset keeps them
// instead of going back to the defaults.
void speakerCrossPlatform::onCloseCheckIfValuesChanged() {
    if (speed != speedCompare || pitch != pitchCompare || volume != volumeCompare)
        ReturnInfo::setChangedVoiceSettings(true);
}

void speakerCrossPlatform::onResetClick() {
    configure(true, "Samsung");
    setVoiceTextsOnEnable();
}

// Takes over values stored elsewhere, such as by setSpeechSett, which saves under the same three
// numbers.
void speakerCrossPlatform::updateVoiceSettings() {
    volume = ReturnInfo::getVoiceSettings(kVolume, false);
    pitch = ReturnInfo::getVoiceSettings(kPitch, false);
    speed = ReturnInfo::getVoiceSettings(kSpeed, false);
}

// The whining stops even if no line follows. Speaking directly, past prevString, lets the test
// button repeat the same line at each press.
void speakerCrossPlatform::sayIloveYou() {
    dogReactsTalkScript->stopWhineSystem();
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languagechangeclass || !canSpeak()) return;
    const std::string line(
        hub->languagechangeclass->lovesnackneed(hub->returnLanguage(), ReturnInfo::getBreed));
    device::speech().silence();
    device::speech().speakNative(line, voiceSet, speed, pitch, volume, true);
}

} // namespace paw
