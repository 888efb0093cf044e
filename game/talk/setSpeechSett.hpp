#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Slider;
}

namespace paw {

// One slider of the voice-settings window, loaded from and stored to the voice settings.
class setSpeechSett : public engine::Component {
public:
    engine::Ref<engine::Slider> volumeSlider, pitchSlider, speedSlider; // set in the scene
    bool setVolume = false, setPitch = false, setSpeed = false;

    void setAndroidsettings();
    void setiOSsettings();
    void setTextToSpeechStuff();
    void setTextToSpeechStuffiOS() { setTextToSpeechStuff(); }

private:
    // The served slider and its setting number (3 volume, 2 pitch, 1 speed); null with no flag set.
    engine::Slider* served(int& number) const;
};

} // namespace paw
