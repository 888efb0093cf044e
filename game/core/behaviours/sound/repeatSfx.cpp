/*
 * A named repeating timer plays the source until it is cancelled: disabling cancels the timer
 * alone, while stopInvokeAndSfx also stops the sound.
 */
#include "game/core/behaviours/sound/repeatSfx.hpp"

#include "engine/math/Random.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void repeatSfx::onEnable() {
    const float first = static_cast<float>(engine::Random::range(0, 2));
    invokeRepeating("playSfx", first, repeatRate, [this] { playSfx(); });
}

void repeatSfx::playSfx() {
    if (sfxPlay) sfxPlay->play();
}

void repeatSfx::stopInvokeAndSfx() {
    // The name must match the one given to invokeRepeating.
    cancelInvoke("playSfx");
    if (sfxPlay) sfxPlay->stop();
}

} // namespace paw
