/*
 * Records the player's voice into one audio source, plays it back and drives the mixer effects it
 * is heard through. Two toggles carry the flow: startRecordingReal starts or ends a recording,
 * stopRecordingAndPlay starts or ends a playback, with countCLickRecord and countCLickPlay telling
 * which half comes next. A recording that runs its full length goes through autoStopAndPlay
 * straight into playback, while one ended by a press waits for the play button. The time counted
 * by update during the recording later sets how long the playback lasts, so the count has to stop
 * before playback begins.
 */
#include "game/talk/recordRepeatLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Time.hpp"
#include "engine/ui/Slider.hpp"
#include "game/ads/device/AndroidPermissions.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/settings/volumeSettingsDo.hpp"
#include "game/minigames/parrotGameLogic.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioService.hpp"
#include "platform/audio/AudioSource.hpp"

#include <cmath>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace paw {

namespace {
// Timer names shared by invoke and cancelInvoke. A timer is found again by its name alone, so both
// calls must use the same constant, and a new timer belongs in cancelTimers too.
constexpr const char* kStopRecordingAndPlay = "stopRecordingAndPlay";
constexpr const char* kStopAudioPlayback = "stopAudioPlayback";
constexpr const char* kAutoStopAndPlay = "autoStopAndPlay";

// Clears triggers still waiting from an earlier state, so that an old one does not fire beside the
// one set next.
void resetTriggers(engine::Animator& animator, std::initializer_list<const char*> triggers) {
    for (const char* trigger : triggers)
        animator.resetTrigger(trigger);
}

// A slider at its minimum switches its effect off.
bool atMinimum(const engine::Slider& slider) {
    // An exact comparison: the smallest step above the minimum already counts as on.
    return slider.value() == slider.minValue();
}
} // namespace

// Defaulted here and not in the header, because the unique_ptr member needs the complete
// AudioSource type, which the header only declares.
recordRepeatLogic::recordRepeatLogic() = default;
recordRepeatLogic::~recordRepeatLogic() = default;

// Creates the source on the first call and hands out the same one afterwards; awake calls it so
// that the source exists before the first recording.
platform::AudioSource& recordRepeatLogic::audioSource() {
    if (!audioSource_) {
        audioSource_ = device::audio().createSource();
        audioSource_->setEffects(true);
    }
    return *audioSource_;
}

void recordRepeatLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("MIXER_NOFF", MIXER_NOFF);
    needs.need("audioMixer", audioMixer);
    needs.need("dogReactsScript", dogReactsScript);
    needs.need("parrotLogicGet", parrotLogicGet);
    needs.need("recBtn", recBtn);
    needs.need("pauseBtn", pauseBtn);
    needs.need("glassesBaseAnimator", glassesBaseAnimator);
    needs.need("sliderFx2", sliderFx2);
    needs.need("sliderFx3", sliderFx3);
    needs.need("sliderFx4", sliderFx4);
    needs.need("sliderFx5", sliderFx5);
}

void recordRepeatLogic::awake() {
    audioSource();
}

// Picks the last device in the list, so of two microphones the second is used. With none the name
// stays empty, and the rates are asked for that empty name.
void recordRepeatLogic::start() {
    const std::vector<std::string> devices = device::audio().microphoneDevices();
    micDevice = devices.empty() ? std::string() : devices.back();
    std::tie(getCapabilityMin, getCapabilityMax) = device::audio().microphoneRates(micDevice);
}

void recordRepeatLogic::onEnable() {
    resetAllMixerStuff();
    dogReactsScript->stopWhineSystem();
    dogReactsScript->exclusiveStopWhine();
    dogReactsScript->sayParrotGameStart();
    resetTriggers(*pauseBtn, {"in", "pause", "play", "hide"});
    resetTriggers(*recBtn, {"rec", "normal"});
    glassesBaseAnimator->setTrigger("start");
}

void recordRepeatLogic::overlayBackToStart(engine::Animator& overlay) {
    resetTriggers(overlay, {"start2", "backtostart", "neutral"});
    overlay.setBool("jump", false);
    overlay.setBool("down", false);
    overlay.setTrigger("start");
}

// Leaves the overlay's triggers and flags in their starting state before the controller is set
// again.
void recordRepeatLogic::onDisable() {
    overlayBackToStart(*glassesBaseAnimator);
    // Rebinding: the overlay is back in its first state at the next opening.
    glassesBaseAnimator->setController(glassesBaseAnimator->controller());
}

// Counts only between startCountNow and stopCountNow. The result is the time since the start less
// startTime: with a first frame of 0.02 s, 5 s of counting give 4.98.
void recordRepeatLogic::update() {
    if (!startCount) return;
    recordingTime += engine::Time::deltaTime();
    recordingTimeSeconds = std::fmod(recordingTime, 60.0f) - startTime;
}

void recordRepeatLogic::setMixer(std::string_view name, float value) {
    audioMixer->setParameter(name, value);
}

// Puts the effects in their resting state at each opening. The dry levels differ from what the
// handlers set at the minimum: 1.2 here against 1 for the flanger, 1.5 against 1 for the echo.
void recordRepeatLogic::resetAllMixerStuff() {
    // The sliders' own handlers run first; the reset's values are the ones that stay.
    sliderFx5->setValue(2);
    setMixer(pitch, 2);
    sliderFx4->setValue(sliderFx4->minValue());
    setMixer(robotMix, 0);
    sliderFx3->setValue(sliderFx3->minValue());
    setMixer(flangerWet, 0);
    setMixer(flangerDry, 1.2f);
    sliderFx2->setValue(sliderFx2->minValue());
    setMixer(echoWet, 0);
    setMixer(echoDry, 1.5f);
}

void recordRepeatLogic::setPitchSlider() {
    setMixer(pitch, sliderFx5->value());
}

void recordRepeatLogic::setRoboVoiceSlider() {
    setMixer(robotDelay, sliderFx4->value());
    setMixer(robotFeedback, 0.9f);
    setMixer(robotMix, atMinimum(*sliderFx4) ? 0 : 1);
}

// Swaps the whole signal between wet and dry: at the minimum wet is 0 and dry 1, anywhere above it
// wet is 1 and dry 0. The echo handler mixes instead, with 0.5 of both when on.
void recordRepeatLogic::setFlangyVoiceFunny() {
    const bool off = atMinimum(*sliderFx3);
    setMixer(flanger, sliderFx3->value());
    setMixer(flangerWet, off ? 0 : 1);
    setMixer(flangerDry, off ? 1 : 0);
}

void recordRepeatLogic::setEchoVoiceSlider() {
    const bool off = atMinimum(*sliderFx2);
    setMixer(echoDelay, sliderFx2->value());
    setMixer(echoWet, off ? 0 : 0.5f);
    setMixer(echoDry, off ? 1 : 0.5f);
}

void recordRepeatLogic::onClickBtnMixer() {
    MIXER_NOFF->setActive(!MIXER_NOFF->activeSelf());
}

void recordRepeatLogic::setDefaultFxValues() {
    sliderFx5->setMinValue(1);
    sliderFx5->setMaxValue(200);
    sliderFx5->setValue(100);
}

void recordRepeatLogic::startCountNow() {
    startTime = std::fmod(engine::Time::deltaTime(), 60.0f);
    recordingTime = 0;
    recordingTimeSeconds = 0;
    startCount = true;
}

void recordRepeatLogic::stopCountNow() {
    startCount = false;
}

void recordRepeatLogic::cancelTimers() {
    for (const char* timer : {kStopRecordingAndPlay, kStopAudioPlayback, kAutoStopAndPlay})
        cancelInvoke(timer);
}

// Without the microphone permission the press ends here with no change of state, so the next press
// starts afresh.
void recordRepeatLogic::startRecordingAudioTalk() {
    if (!AndroidPermissions::getMicPermission()) return;
    startRecordingReal();
}

// The first press records, the second ends the recording and keeps it without playing it.
void recordRepeatLogic::startRecordingReal() {
    if (countCLickRecord == 0) {
        countCLickRecord = 1;
        cancelTimers();
        startCountNow();
        setWhenRecordingOrPlayback();
        resetTriggers(*pauseBtn, {"in", "pause", "play"});
        pauseBtn->setTrigger("hide");
        recBtn->setTrigger("rec");
        // Timer and microphone get the same length, 15 s, so autoStopAndPlay comes when the
        // microphone has reached its end.
        invoke(kAutoStopAndPlay, static_cast<float>(recordingLength), [this] { autoStopAndPlay(); });
        parrotLogicGet->stopTalkingSetAnimation();
        device::audio().startRecording(static_cast<float>(recordingLength), micDevice);
    } else {
        // The automatic stop must go first: left pending, it would start a playback some seconds
        // after the player had already stopped by hand.
        cancelTimers();
        stopCountNow();
        resetTriggers(*pauseBtn, {"in", "pause", "play", "hide"});
        pauseBtn->setTrigger("in");
        recBtn->setTrigger("normal");
        takeRecording();
        countCLickRecord = 0;
        if (volumeSetCall) volumeSetCall->setVolumeBackSaved();
    }
    if (AchievementsLogic::instance) AchievementsLogic::instance->onCheckAchievement(recordAchievement);
}

// When the microphone hands back no clip, the source keeps the one it had.
void recordRepeatLogic::takeRecording() {
    if (platform::AudioClipPtr clip = device::audio().stopRecording()) audioSource().setClip(std::move(clip));
}

// volumeSetCall is not among the required references, hence the null test here and wherever the
// volume is given back.
void recordRepeatLogic::setWhenRecordingOrPlayback() {
    dogReactsScript->prepareEverythingForListening();
    if (volumeSetCall) volumeSetCall->setGeneralVolume(quietDb);
}

// Zeroing countCLickPlay makes the closing call to stopRecordingAndPlay take its starting half.
// Left at 1 from an earlier playback, it would stop the source and the new recording would not be
// heard.
void recordRepeatLogic::autoStopAndPlay() {
    cancelTimers();
    countCLickRecord = 0;
    recBtn->setTrigger("normal");
    pauseBtn->setTrigger("in");
    pauseBtn->setTrigger("pause");
    countCLickPlay = 0;
    stopCountNow();
    // The microphone has stopped at the recording's length: what it heard is the clip.
    takeRecording();
    stopRecordingAndPlay();
}

// Starts playback from the beginning when countCLickPlay is 0, otherwise ends it and gives the
// volume back.
void recordRepeatLogic::stopRecordingAndPlay() {
    platform::AudioSource& source = audioSource();
    if (countCLickPlay == 0) {
        countCLickPlay = 1;
        setWhenRecordingOrPlayback();
        pauseBtn->setTrigger("pause");
        parrotLogicGet->startTalkingSetAnimation();
        source.setTime(0);
        source.stop();
        source.play();
        cancelInvoke(kStopAudioPlayback);
        // The end comes from the counted recording time and not from the clip: 4.98 s counted
        // means stopAudioPlayback runs 4.98 s from now.
        invoke(kStopAudioPlayback, recordingTimeSeconds, [this] { stopAudioPlayback(); });
    } else {
        countCLickPlay = 0;
        cancelInvoke(kStopAudioPlayback);
        pauseBtn->setTrigger("play");
        parrotLogicGet->stopTalkingSetAnimation();
        source.stop();
        if (volumeSetCall) volumeSetCall->setVolumeBackSaved();
    }
}

void recordRepeatLogic::stopAudioPlayback() {
    cancelInvoke(kStopAudioPlayback);
    countCLickPlay = 0;
    pauseBtn->setTrigger("play");
    audioSource().stop();
    parrotLogicGet->stopTalkingSetAnimation();
    // Every end of playback gives the player's volume back; left at -60 dB the whole game would
    // stay hushed after the voice.
    if (volumeSetCall) volumeSetCall->setVolumeBackSaved();
}

// Ends recording and playback alike, whichever was running. The timers go first, so that neither
// the automatic stop nor the end of playback fires after the game is closed.
void recordRepeatLogic::onClosedParrotCall() {
    cancelTimers();
    parrotLogicGet->stopTalkingSetAnimation();
    countCLickPlay = 0;
    pauseBtn->setTrigger("play");
    audioSource().stop();
    takeRecording();
    // Closed while recording, the record button is idle again: the next press records.
    countCLickRecord = 0;
    stopCountNow();
    resetTriggers(*recBtn, {"rec", "normal"});
    if (volumeSetCall) volumeSetCall->setVolumeBackSaved();
}

void recordRepeatLogic::setWhenNeutral() {
    if (volumeSetCall) volumeSetCall->setVolumeBackSaved();
}

} // namespace paw
