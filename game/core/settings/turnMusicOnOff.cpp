/*
 * Each click flips one flag, from which the icons and the pet sound both follow.
 */
#include "game/core/settings/turnMusicOnOff.hpp"

#include "engine/objects/GameObject.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

namespace {
void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
} // namespace

void turnMusicOnOff::onClick() {
    // Flipped before use: from the initial true, the first click hides both icons, shows the cross
    // and pauses the sound.
    onOff = !onOff;
    setShown(audioSFX, onOff);
    setShown(musicSFX, onOff);
    setShown(imageCross, !onOff);
    if (!audioPetSfx) return;
    if (onOff)
        audioPetSfx->play();
    else
        audioPetSfx->pause();
}

} // namespace paw
