/*
 * Carries one voice setting between its slider and the store, in both directions; loading sets the
 * slider without notifying, so it does not set off a save.
 */
#include "game/talk/setSpeechSett.hpp"

#include "engine/ui/Slider.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

// The first flag set wins: with setVolume and setSpeed both true the number is 3.
engine::Slider* setSpeechSett::served(int& number) const {
    if (setVolume) return number = 3, volumeSlider.get();
    if (setPitch) return number = 2, pitchSlider.get();
    if (setSpeed) return number = 1, speedSlider.get();
    return nullptr;
}

void setSpeechSett::setAndroidsettings() {
    int n = 0;
    if (engine::Slider* slider = served(n))
        slider->setValueWithoutNotify(ReturnInfo::getVoiceSettings(n, false));
}

void setSpeechSett::setiOSsettings() {
    int n = 0;
    if (engine::Slider* slider = served(n)) slider->setValueWithoutNotify(ReturnInfo::getVoiceSettingsiOS(n));
}

void setSpeechSett::setTextToSpeechStuff() {
    int n = 0;
    if (engine::Slider* slider = served(n)) ReturnInfo::saveVoiceSettings(n, slider->value());
}

} // namespace paw
