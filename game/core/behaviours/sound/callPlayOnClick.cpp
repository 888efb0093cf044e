/*
 * Starts the assigned audio source on call and does nothing when none is set.
 */
#include "game/core/behaviours/sound/callPlayOnClick.hpp"

#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

void callPlayOnClick::playClickSound() {
    if (audioSource) audioSource->play();
}

} // namespace paw
