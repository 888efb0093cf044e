/*
 * Captures 16-bit mono through SDL, whose thread calls heard to append to a buffer that the mutex
 * guards. start empties the buffer and lets the device run, take removes what has gathered, and
 * stop pauses the device without discarding samples not yet taken. Each object holds its own count
 * on the audio subsystem.
 */
#include "platform/audio/SdlMicrophone.hpp"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <cstring>

namespace paw::platform {

namespace {
// SDL counts its subsystem users, so the microphone may start and stop audio beside the output.
bool startAudio() {
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}
} // namespace

std::vector<std::string> SdlMicrophone::devices() {
    std::vector<std::string> names;
    if (!startAudio()) return names;
    // The names are copied while the subsystem is up, because SDL owns the strings.
    for (int i = 0; i < SDL_GetNumAudioDevices(1); ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return names;
}

std::unique_ptr<SdlMicrophone> SdlMicrophone::open(const std::string& device) {
    std::unique_ptr<SdlMicrophone> mic(new SdlMicrophone);
    mic->subsystemStarted_ = startAudio();
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlMicrophone::heard;
    // SDL keeps this raw pointer while the device is open. Moving the unique_ptr leaves the object
    // where it is, so the pointer stays valid.
    want.userdata = mic.get();
    if (mic->subsystemStarted_)
        mic->device_ = SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), 1, &want, nullptr, 0);
    if (mic->device_ == 0) {
        spdlog::info("SdlMicrophone.open: no microphone ({})", SDL_GetError());
        return nullptr;
    }
    return mic;
}

SdlMicrophone::~SdlMicrophone() {
    // Closing waits for the callback, so the buffer outlives every call into it.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMicrophone::start() {
    {
        // Held only for the clearing: the callback needs this mutex too, and must not wait on it
        // while SDL waits for the callback.
        std::lock_guard lock(mutex_);
        buffer_.clear();
    }
    SDL_PauseAudioDevice(device_, 0);
}

void SdlMicrophone::stop() {
    SDL_PauseAudioDevice(device_, 1);
}

std::vector<short> SdlMicrophone::take(double) {
    std::lock_guard lock(mutex_);
    // Swapping in an empty buffer keeps the lock short, since no samples are copied.
    return std::exchange(buffer_, {});
}

void SdlMicrophone::heard(void* self, std::uint8_t* stream, int bytes) {
    auto* mic = static_cast<SdlMicrophone*>(self);
    std::lock_guard lock(mic->mutex_);
    const size_t at = mic->buffer_.size();
    mic->buffer_.resize(at + static_cast<size_t>(bytes) / sizeof(short));
    std::memcpy(mic->buffer_.data() + at, stream, static_cast<size_t>(bytes) / sizeof(short) * sizeof(short));
}

} // namespace paw::platform
