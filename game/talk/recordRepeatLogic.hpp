#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "platform/audio/VoiceEffects.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class GameObject;
class Slider;
} // namespace paw::engine

namespace paw::platform {
class AudioMixer;
class AudioSource;
} // namespace paw::platform

namespace paw {

class DogReactsToTalk;
class parrotGameLogic;
class volumeSettingsDo;

// The parrot game's voice changer: records up to 15 s of the player's voice, plays it back while
// the pet's mouth talks, and sends the four effect sliders to the mixer's named parameters.
class recordRepeatLogic : public engine::Component {
public:
    static constexpr int recordingLength = 15;
    // Master level while the voice is recorded or heard: the game hushed, the voice outside it.
    static constexpr float quietDb = -60;
    static constexpr int recordAchievement = 14;

    // The mixer's parameters the sliders drive.
    using Fx = platform::VoiceEffects;
    static constexpr std::string_view pitch = Fx::kNames[Fx::Pitch];
    static constexpr std::string_view robotDelay = Fx::kNames[Fx::RobotDelay];
    static constexpr std::string_view robotFeedback = Fx::kNames[Fx::RobotFeedback];
    static constexpr std::string_view robotMix = Fx::kNames[Fx::RobotWet];
    static constexpr std::string_view flanger = Fx::kNames[Fx::Flanger];
    static constexpr std::string_view flangerWet = Fx::kNames[Fx::FlangerWet];
    static constexpr std::string_view flangerDry = Fx::kNames[Fx::FlangerDry];
    static constexpr std::string_view echoDelay = Fx::kNames[Fx::EchoDelay];
    static constexpr std::string_view echoWet = Fx::kNames[Fx::EchoWet];
    static constexpr std::string_view echoDry = Fx::kNames[Fx::EchoDry];

    std::string micDevice;
    int getCapabilityMin = 0;
    int getCapabilityMax = 0;
    platform::AudioMixer* audioMixer = nullptr; // set in the scene
    engine::Ref<engine::Slider> sliderFx5, sliderFx4, sliderFx3, sliderFx2;
    engine::Ref<engine::GameObject> MIXER_NOFF;
    engine::Ref<engine::Animator> recBtn, pauseBtn, glassesBaseAnimator;
    engine::Ref<parrotGameLogic> parrotLogicGet;
    engine::Ref<DogReactsToTalk> dogReactsScript;
    engine::Ref<volumeSettingsDo> volumeSetCall;

    int countCLickRecord = 0;
    int countCLickPlay = 0;
    bool startCount = false;
    float recordingTime = 0;
    float recordingTimeSeconds = 0;
    float startTime = 0;

    recordRepeatLogic();
    ~recordRepeatLogic() override;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void startRecordingAudioTalk();
    void stopRecordingAndPlay();
    void setPitchSlider();
    void setRoboVoiceSlider();
    void setFlangyVoiceFunny();
    void setEchoVoiceSlider();
    void onClickBtnMixer();
    void setDefaultFxValues();
    void startCountNow();
    void stopCountNow();
    void onClosedParrotCall();
    void setWhenNeutral();
    // What holds the recording and plays it, through the mixer's voice effects.
    platform::AudioSource& audioSource();
    // The pet's overlay leaves whatever the game left it in and starts its motion again.
    static void overlayBackToStart(engine::Animator& overlay);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void resetAllMixerStuff();
    void startRecordingReal();
    void setWhenRecordingOrPlayback();
    void autoStopAndPlay();
    void stopAudioPlayback();
    // Ends the microphone's recording, when one runs or waits, and keeps what it heard.
    void takeRecording();
    void setMixer(std::string_view name, float value);
    void cancelTimers();

    std::unique_ptr<platform::AudioSource> audioSource_;
};

} // namespace paw
