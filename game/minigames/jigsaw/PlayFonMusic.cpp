#include "game/minigames/jigsaw/PlayFonMusic.hpp"

#include "engine/math/Random.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "game/minigames/jigsaw/KeptPlayer.hpp"

namespace paw {

void PlayFonMusic::awake() {
    if (!jigsaw::keepOnePerMode(*this)) return;
    if (Musics.empty() || !Music) return;
    const auto pick = static_cast<size_t>(engine::Random::range(0, static_cast<int>(Musics.size())));
    Music->setClip(platform::AudioSourceComponent::loadClip(Musics[pick]));
    // The settings store turns it up at its first frame when the music is on.
    SetMute(true);
    Music->play();
}

void PlayFonMusic::SetMute(bool b) {
    if (Music) Music->setVolume(b ? 0.0f : 1.0f);
}

void PlayFonMusic::PlayMusic() {
    if (Music) Music->play();
}

} // namespace paw
