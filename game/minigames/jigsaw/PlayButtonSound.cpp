/*
 * Restarts one shared button sound on each call and mutes it by its volume.
 */
#include "game/minigames/jigsaw/PlayButtonSound.hpp"

#include "game/minigames/jigsaw/KeptPlayer.hpp"

namespace paw {

void PlayButtonSound::requiredReferences(engine::RequiredReferences& needs) const {
    // Declared as needed because SetMute and PlaySound use Sound without a null test.
    needs.need("Sound", Sound);
}

void PlayButtonSound::awake() { jigsaw::keepOnePerMode(*this); }

void PlayButtonSound::SetMute(bool b) {
    Sound->setVolume(b ? 0.0f : 1.0f);
}

void PlayButtonSound::PlaySound() {
    if (Sound->isPlaying()) Sound->stop();
    Sound->play();
}

} // namespace paw
