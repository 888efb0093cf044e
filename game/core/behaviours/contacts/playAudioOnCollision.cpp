#include "game/core/behaviours/contacts/playAudioOnCollision.hpp"

#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

namespace {
constexpr int lastCountThatSounds = 4;
} // namespace

void playAudioOnCollision::onCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    if (countSoundsMAx > lastCountThatSounds) return;
    ++countSoundsMAx;
    if (bumpSfx) bumpSfx->playOneShot(bumpSfx->clip());
}

} // namespace paw
