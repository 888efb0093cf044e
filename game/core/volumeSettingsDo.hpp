#pragma once

#include "engine/Component.hpp"

#include <string_view>

namespace paw::platform {
class AudioMixer;
}

namespace paw::keys {
// Preferences of the sound settings.
inline constexpr std::string_view volume = "volume"; // master level in decibels
inline constexpr std::string_view music = "music";   // switch: 1 on, -70 off
inline constexpr std::string_view sfx = "sfx";       // switch: 1 on, -70 off
} // namespace paw::keys

namespace paw {

// The master volume: the mixer's "Volume" in decibels, set from the saved value.
class volumeSettingsDo : public engine::Component {
public:
    platform::AudioMixer* generalVolume = nullptr; // set in the scene

    void setGeneralVolume(float i);
    float getMixerLevel(const platform::AudioMixer* auMixer) const;
    void setVolumeBackSaved();
    // Restores the saved level when the speech input left the game silent.
    void safetyVolumeCheckSwitchHouses();
    // The music and sound switches only store their state; they change no level.
    void setMusicVolume(int) {}
    void setSfxVolume(int) {}

    void start() override { setVolumeBackSaved(); }
};

} // namespace paw
