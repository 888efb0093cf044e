/*
 * Applies the stored master level to the mixer and puts it back when the mixer is found silent.
 */
#include "game/core/volumeSettingsDo.hpp"

#include "game/core/DeviceAccess.hpp"
#include "platform/AudioMixer.hpp"
#include "platform/PreferenceStore.hpp"

namespace paw {

void volumeSettingsDo::setGeneralVolume(float i) {
    if (generalVolume) generalVolume->setParameter(platform::AudioMixer::kMasterVolume, i);
}

float volumeSettingsDo::getMixerLevel(const platform::AudioMixer* auMixer) const {
    // A missing mixer and a missing parameter both read as 0.
    if (!auMixer) return 0;
    return auMixer->parameter(platform::AudioMixer::kMasterVolume).value_or(0.0f);
}

void volumeSettingsDo::setVolumeBackSaved() {
    setGeneralVolume(device::preferences().getFloat(keys::volume));
}

void volumeSettingsDo::safetyVolumeCheckSwitchHouses() {
    // The comparison is exact: a level that is merely low is left as it is.
    if (getMixerLevel(generalVolume) == platform::AudioMixer::kSilentDb) setVolumeBackSaved();
}

} // namespace paw
