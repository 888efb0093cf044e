#pragma once

#include "platform/AudioClip.hpp"

namespace paw::platform {

// One sound the mixer may be playing: a source's, or a one-shot's that ends with its clip. Owned by
// the mixer and read by its device thread, so it is only changed under the mixer's lock.
struct AudioVoice {
    AudioClipPtr clip;
    double position = 0; // in frames of the clip
    float volume = 1;
    float pitch = 1; // playback-rate factor
    bool loop = false;
    bool playing = false;
    bool oneShot = false;

    double time() const { return clip ? position / clip->sampleRate() : 0; }
};

} // namespace paw::platform
