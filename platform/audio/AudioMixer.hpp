#pragma once

#include "platform/audio/AudioRenderer.hpp"
#include "platform/audio/AudioVoice.hpp"
#include "platform/audio/VoiceEffects.hpp"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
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
    float gain = 1; // volume times master level (not for the effects sources) times output volume
};

// A change of the output volume (an ad's mute, say; setting the same volume again is none): kept
// only while the history is on.
struct OutputVolumeChange {
    double time = 0; // mixer time
    float volume = 1;
};

// Mixes every playing voice into float stereo at 48 kHz. The game thread and the audio device's
// thread share no lock: the game keeps its own picture of each voice and sends every change down a
// queue that the audio thread takes in before each mix; the audio thread sends back where each
// voice is and which have ended. So a game call never waits for a mix, what the game asked for is
// what it reads back at once, and only the game thread allocates or frees.
//
// Every call but render is the game thread's. Commands that do not fit the queue wait, in order,
// on the game's side and go down with its next call.
//
// Levels: the named parameter "Volume" is the master level in decibels (-80 and below is silence);
// the output volume (0..1) is a second, plain factor for muting around full-screen ads. The voice
// effects' parameters (VoiceEffects::kNames) drive the chain that the sources set to play through
// it take; those sources sit outside the master level, not outside the output volume. Other named
// parameters are only kept for the game to read back.
class AudioMixer {
public:
    static constexpr std::string_view kMasterVolume = "Volume";
    static constexpr float kSilentDb = -80;
    static constexpr int kSampleRate = AudioRenderer::kSampleRate;
    static constexpr int kChannels = AudioRenderer::kChannels;

    void setParameter(std::string_view name, float value);
    // Nullopt for a name never set ("Volume" is always there, 0 dB at first).
    std::optional<float> parameter(std::string_view name) const;
    void setOutputVolume(float volume);
    float outputVolume() const;

    // Starts a voice that plays its clip once and is then dropped; voices overlap freely.
    void playOneShot(const AudioClipPtr& clip, float volume, float pitch);
    // As far as the game knows: started ones count at once, ended ones once the mix has told.
    int playingVoices() const;

    // Takes in the game's commands, adds the voices into `out` (interleaved stereo, `frames`
    // frames, cleared first) and moves them on by that much: the audio thread's only call.
    void render(float* out, int frames);
    // Moves every playing voice on by `seconds` without making sound: the headless clock, which
    // runs the audio thread's part on the game thread.
    void advance(double seconds);
    // Seconds rendered or advanced since the mixer was made.
    double time() const;
    // Sends what waits, takes in what the mix told and frees what it no longer plays: once a
    // frame, though any other call does it as well.
    void update();

    void setHistoryEnabled(bool on);
    std::vector<AudioPlay> history() const;
    const std::vector<OutputVolumeChange>& outputVolumeHistory() const { return outputVolumeHistory_; }

private:
    friend class AudioSource;

    // Makes the effects chain at the first source that plays through it.
    void useEffects();

    using Voices = std::vector<std::unique_ptr<AudioVoice>>;
    // Kept until the audio thread has taken in the command that let go of it.
    struct Retired {
        std::uint64_t command;
        std::unique_ptr<AudioVoice> voice;
        AudioClipPtr clip;
    };

    static float dbToGain(float db);
    float masterGain() const;
    void sendMasterGain();

    AudioVoice& addVoice(AudioVoice::Game game);
    void removeVoice(AudioVoice& voice);
    // Sends the voices' removal and keeps them until the audio thread has taken it in.
    void retire(Voices::iterator from, Voices::iterator to);
    // Sends the voice's state; a transport change counts as the newest thing asked of it. `release`
    // is a clip the voice no longer plays.
    void send(AudioCommand::Kind kind, AudioVoice& voice, bool seek = false, AudioClipPtr release = nullptr);
    // The index the command has in the queue, counting those still waiting.
    std::uint64_t post(const AudioCommand& command);
    void sendWaiting();
    void recordStart(const AudioVoice& voice);
    void takeReports() const;

    AudioCommandQueue commands_;
    // Read by the const calls too, so that the game's picture is always current.
    mutable AudioReportQueue reports_;
    mutable bool oneShotsEnded_ = false;
    AudioRenderer renderer_;
    std::unique_ptr<VoiceEffects> effects_;

    std::deque<AudioCommand> waiting_;
    Voices voices_;
    std::vector<Retired> retired_;
    std::map<std::string, float, std::less<>> parameters_{{std::string(kMasterVolume), 0.0f}};
    float outputVolume_ = 1;
    bool historyEnabled_ = false;
    std::vector<AudioPlay> history_;
    std::vector<OutputVolumeChange> outputVolumeHistory_;
};

} // namespace paw::platform
