#include "game/minigames/jigsaw/PlayButtonSound.hpp"

#include "game/minigames/jigsaw/KeptPlayer.hpp"

namespace paw {

void PlayButtonSound::awake() { jigsaw::keepOnePerMode(*this); }

void PlayButtonSound::SetMute(bool b) {
    if (Sound) Sound->setVolume(b ? 0.0f : 1.0f);
}

void PlayButtonSound::PlaySound() {
    if (!Sound) return;
    if (Sound->isPlaying()) Sound->stop();
    Sound->play();
}

} // namespace paw
