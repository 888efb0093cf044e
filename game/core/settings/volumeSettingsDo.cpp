/*
 * Applies the saved sound settings at start: the master level goes to the mixer, and the two
 * switches mute or unmute the players held by the effects service. The same setters serve later
 * changes; they do not write preferences, so saving is up to the caller.
 */
#include "game/core/settings/volumeSettingsDo.hpp"

#include "game/core/effects/AudioManipulatorSfx.hpp"
#include "game/core/effects/audioManipulator.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <spdlog/spdlog.h>

namespace paw {

void volumeSettingsDo::setGeneralVolume(float i) {
    if (generalVolume) generalVolume->setParameter(platform::AudioMixer::kMasterVolume, i);
}

float volumeSettingsDo::getMixerLevel(const platform::AudioMixer* auMixer) const {
    if (!auMixer) return 0;
    // A parameter the mixer cannot supply reads as 0, the same as an absent mixer.
    return auMixer->parameter(platform::AudioMixer::kMasterVolume).value_or(0.0f);
}

void volumeSettingsDo::setVolumeBackSaved() {
    setGeneralVolume(device::preferences().getFloat(keys::volume));
}

void volumeSettingsDo::safetyVolumeCheckSwitchHouses() {
    // An exact match: a level that is merely low stays as it is.
    if (getMixerLevel(generalVolume) == platform::AudioMixer::kSilentDb) setVolumeBackSaved();
}

void volumeSettingsDo::setMusicVolume(int value) {
    lerpingGlobal* fx = lerpingGlobal::Instance();
    // Without the effects service or its player the switch is dropped, not kept for later.
    if (!fx || !fx->audioManipulatorS) return;
    const bool on = isSwitchOn(static_cast<float>(value));
    fx->audioManipulatorS->setMuted(!on);
    spdlog::debug("volumeSettingsDo.setMusicVolume: music {}", on ? "on" : "off");
}

void volumeSettingsDo::setSfxVolume(int value) {
    lerpingGlobal* fx = lerpingGlobal::Instance();
    if (!fx || !fx->audioManipulatorSfx) return;
    const bool on = isSwitchOn(static_cast<float>(value));
    fx->audioManipulatorSfx->setMuted(!on);
    spdlog::debug("volumeSettingsDo.setSfxVolume: sound effects {}", on ? "on" : "off");
}

void volumeSettingsDo::start() {
    setVolumeBackSaved();
    const platform::PreferenceStore& prefs = device::preferences();
    // The saved float is cut to an int: -70 mutes, while 0 or 1 leaves the music on.
    setMusicVolume(static_cast<int>(prefs.getFloat(keys::music)));
    setSfxVolume(static_cast<int>(prefs.getFloat(keys::sfx)));
}

} // namespace paw
