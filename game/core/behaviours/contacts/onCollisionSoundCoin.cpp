#include "game/core/behaviours/contacts/onCollisionSoundCoin.hpp"

#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void onCollisionSoundCoin::start() {
    invoke("setNoBool", 5, [this] { setNoBool(); });
}

void onCollisionSoundCoin::onCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    if (yes && playCoinHit) playCoinHit->playOneShot(playCoinHit->clip(), 0.4f);
}

} // namespace paw
