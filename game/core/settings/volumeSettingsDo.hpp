#pragma once

#include "engine/objects/Component.hpp"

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

// The master volume: the mixer's "Volume" in decibels, set from the saved value. It also applies
// the music and sound switches to the effects service's two players.
class volumeSettingsDo : public engine::Component {
public:
    // The values the music and sound switches store.
    static constexpr int switchOn = 1;
    static constexpr int switchOff = -70;
    // Only a switch the player turned off is off: a fresh game has sound.
    static bool isSwitchOn(float saved) { return saved != switchOff; }

    platform::AudioMixer* generalVolume = nullptr; // set in the scene

    void setGeneralVolume(float i);
    float getMixerLevel(const platform::AudioMixer* auMixer) const;
    void setVolumeBackSaved();
    // Restores the saved level when the speech input left the game silent.
    void safetyVolumeCheckSwitchHouses();
    // A switch value (switchOn or switchOff) mutes or restores the music, or the sound effects.
    void setMusicVolume(int value);
    void setSfxVolume(int value);

    // The saved level and switches hold from the start of the run.
    void start() override;
};

} // namespace paw
