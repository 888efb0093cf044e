#pragma once

#include "platform/AudioVoice.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::platform {

// What the mixer started: kept only while the history is on (the headless run and tests).
struct AudioPlay {
    std::string clip;
    double startTime = 0; // mixer time
    float volume = 1;
    float pitch = 1;
    bool oneShot = false;
    float masterDb = 0;
    float gain = 1; // volume times master level times output volume: what reaches the speakers
};

// Mixes every playing voice into float stereo at 48 kHz. The game thread changes voices and levels
// while the device thread renders, so everything goes through one lock.
//
// Levels: the named parameter "Volume" is the master level in decibels (-80 and below is silence);
// the output volume (0..1) is a second, plain factor for muting around full-screen ads. Other
// named parameters (the voice effects' pitch shift, ...) are kept for the game to read back but do
// not change the sound.
class AudioMixer {
public:
    static constexpr std::string_view kMasterVolume = "Volume";
    static constexpr float kSilentDb = -80;
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;

    void setParameter(std::string_view name, float value);
    // Nullopt for a name never set ("Volume" is always there, 0 dB at first).
    std::optional<float> parameter(std::string_view name) const;
    void setOutputVolume(float volume);
    float outputVolume() const;

    // Starts a voice that plays its clip once and is then dropped (by a later call on the game's
    // side, never by render); voices overlap freely.
    void playOneShot(const AudioClipPtr& clip, float volume, float pitch);
    int playingVoices() const;

    // Adds the voices into `out` (interleaved stereo, `frames` frames, cleared first) and moves them
    // on by that much: the device thread's call.
    void render(float* out, int frames);
    // Moves every playing voice on by `seconds` without making sound: the headless clock.
    void advance(double seconds);
    // Seconds rendered or advanced since the mixer was made.
    double time() const;

    void setHistoryEnabled(bool on);
    std::vector<AudioPlay> history() const;

private:
    friend class AudioSource;

    static float dbToGain(float db);
    float masterGainLocked() const;
    void startLocked(AudioVoice& voice);
    // Wraps a looping voice past its end, stops any other; false when the voice is done.
    static bool settle(AudioVoice& voice);
    void dropFinishedOneShotsLocked();

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<AudioVoice>> voices_;
    std::map<std::string, float, std::less<>> parameters_{{std::string(kMasterVolume), 0.0f}};
    float outputVolume_ = 1;
    double time_ = 0;
    bool historyEnabled_ = false;
    std::vector<AudioPlay> history_;
};

} // namespace paw::platform
