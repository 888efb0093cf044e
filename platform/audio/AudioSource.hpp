#pragma once

#include "platform/audio/AudioClip.hpp"

#include <memory>

namespace paw::platform {

class AudioMixer;
struct AudioVoice;

// A place sounds play from: one clip at a time, with its own volume, pitch and loop, plus one-shots
// that overlap it. Without a clip (a missing file) it plays nothing. Calls answer from the game's
// own picture of the voice, so what was just asked for is what they tell.
class AudioSource {
public:
    explicit AudioSource(std::shared_ptr<AudioMixer> mixer);
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Changing the clip stops the source and rewinds it.
    void setClip(AudioClipPtr clip);
    AudioClipPtr clip() const;

    // From the current time; while already playing, from the beginning again.
    void play();
    void pause();
    // Pauses and rewinds.
    void stop();
    // Plays `clip` once over whatever else plays, at this source's volume times `volumeScale` and
    // at its pitch; later changes to the source do not reach it.
    void playOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    bool isPlaying() const;

    void setLoop(bool loop);
    bool loop() const;
    // 0..1
    void setVolume(float volume);
    float volume() const;
    // Playback-rate factor: 2 is an octave up and twice as fast; below 0 counts as 0.
    void setPitch(float pitch);
    float pitch() const;
    // Plays through the mixer's voice effects, outside its master level, or back as any other.
    void setEffects(bool on);
    bool effects() const;
    // Seconds into the clip, kept within its length.
    void setTime(double seconds);
    double time() const;

private:
    // Changes playing or position; `change` answers whether the position it set is to be heard.
    template <class Change> void transport(Change&& change, AudioClipPtr release = nullptr);

    std::shared_ptr<AudioMixer> mixer_;
    AudioVoice* voice_; // the mixer's, until this source goes
};

} // namespace paw::platform
