/*
 * Connects the mixer to an SDL output device and gathers microphone samples into clips. The
 * device's callback runs fill, which only renders, while tick updates the mixer and moves captured
 * samples into the recording. A recording goes from startRecording through ticks to stopRecording;
 * reaching the limit stops the capture but keeps the samples until they are collected.
 */
#include "platform/audio/SdlAudio.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <type_traits>
#include <utility>

namespace paw::platform {

// The header stores the device id as a plain std::uint32_t without including SDL, so a differing
// SDL type has to fail the build here.
static_assert(std::is_same_v<SDL_AudioDeviceID, std::uint32_t>);

std::unique_ptr<SdlAudio> SdlAudio::open(std::filesystem::path assets) {
    std::unique_ptr<SdlAudio> audio(new SdlAudio(std::move(assets)));
    if (!audio->openDevice()) {
        spdlog::warn("SdlAudio.open: no audio output ({}); playing silently", SDL_GetError());
        return nullptr;
    }
    return audio;
}

bool SdlAudio::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Set before the device is tried, so that when opening fails the destructor still gives the
    // subsystem back.
    subsystemStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kChannels;
    want.samples = 1024;
    want.callback = &SdlAudio::fill;
    want.userdata = mixer_.get();
    // No changes allowed: SDL converts to whatever the hardware takes, so the mixer has one format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) return false;
    // SDL opens devices paused, and the callback doesn't run until this.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

SdlAudio::~SdlAudio() {
    // Closing waits for the callback to return, so the mixer is never used after this.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::fill(void* mixer, std::uint8_t* stream, int bytes) {
    // Bytes become frames: 8192 bytes are 1024 stereo frames of 4-byte floats.
    static_cast<AudioMixer*>(mixer)->render(reinterpret_cast<float*>(stream),
                                            bytes / static_cast<int>(sizeof(float) * AudioMixer::kChannels));
}

void SdlAudio::tick(double) {
    mixer_->update();
    if (!recorded_ || !microphone_) return;
    const std::vector<short> heard = microphone_->take(0);
    // The inner min keeps the unsigned subtraction from wrapping. With a limit of 16000 and 15800
    // recorded, 200 more samples fit and the rest are dropped.
    const size_t room = maxSamples_ - std::min(maxSamples_, recorded_->size());
    recorded_->insert(recorded_->end(), heard.begin(),
                      heard.begin() + static_cast<long>(std::min(room, heard.size())));
    if (recorded_->size() >= maxSamples_) microphone_->stop();
}

void SdlAudio::startRecording(float maxSeconds, std::string_view device) {
    // Before the first call the optional is empty and differs even from an empty name, so the
    // default device gets opened too.
    if (openedMicrophone_ != device) {
        microphone_.reset();
        microphone_ = SdlMicrophone::open(std::string(device));
        openedMicrophone_ = std::string(device);
    }
    recorded_.emplace();
    maxSamples_ = static_cast<size_t>(std::max(0.0f, maxSeconds) * MicrophoneStream::kSampleRate);
    if (microphone_) microphone_->start();
}

bool SdlAudio::isRecording() const {
    return microphone_ && recorded_ && recorded_->size() < maxSamples_;
}

AudioClipPtr SdlAudio::stopRecording() {
    if (!recorded_) return nullptr;
    if (microphone_) microphone_->stop();
    std::vector<short> samples = std::move(*recorded_);
    recorded_.reset();
    // With no microphone open this is an empty clip; null means that no recording was started.
    return std::make_shared<const AudioClip>("Microphone", MicrophoneStream::kSampleRate, 1,
                                             std::move(samples));
}

} // namespace paw::platform
