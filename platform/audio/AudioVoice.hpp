#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/SpscQueue.hpp"

#include <cstdint>

namespace paw::platform {

class VoiceEffects;

// How a voice plays. The game thread keeps what it last asked for, the audio thread what it hears.
struct VoiceState {
    const AudioClip* clip = nullptr;
    double position = 0; // in frames of the clip
    float volume = 1;
    float pitch = 1; // playback-rate factor
    bool loop = false;
    bool playing = false;
    // Through the voice effects and past the master level (the output volume still applies).
    bool effects = false;
    // Counts the changes to playing or position the game asked for: a report that has not seen the
    // latest one is older than the game's own state.
    std::uint32_t asked = 0;
};

// One sound: a source's, or a one-shot's that ends with its clip. The mixer makes and frees it on
// the game thread; once handed over, `mix` belongs to the audio thread and `game` to the game's.
struct AudioVoice {
    struct Game {
        AudioClipPtr clip; // keeps state.clip alive while anything may play it
        VoiceState state;
        bool oneShot = false;
    } game;
    struct Mix {
        VoiceState state;
        // Since the last report that got through: told to change or ended, or just moved on.
        bool changed = false;
        bool moved = false;
        AudioVoice* previous = nullptr;
        AudioVoice* next = nullptr;
    } mix;
};

// From the game thread to the audio thread.
struct AudioCommand {
    enum class Kind : std::uint8_t {
        Add,       // starts mixing `voice` with all of `state`
        Remove,    // stops mixing `voice`: the game frees it once this is popped
        Levels,    // volume, pitch, loop and effects
        Transport, // clip, playing, and the position when `seek`
        Master,    // `gain` over every voice, `output` the part of it that the effects voices take
        Effect,    // sets the effects' `parameter` to `gain`
        Chain,     // hands over the `effects` the effects voices play through
    };
    Kind kind = Kind::Levels;
    bool seek = false;
    std::uint8_t parameter = 0;
    float gain = 1;
    float output = 1;
    AudioVoice* voice = nullptr;
    VoiceEffects* effects = nullptr;
    VoiceState state;
};

// From the audio thread back: where a voice is and whether it still plays.
struct AudioReport {
    AudioVoice* voice = nullptr;
    double position = 0;
    std::uint32_t asked = 0;
    bool playing = false;
};

using AudioCommandQueue = SpscQueue<AudioCommand, 1024>;
using AudioReportQueue = SpscQueue<AudioReport, 1024>;

} // namespace paw::platform
