/*
 * Decides whether the pet speaks or only woofs, and keeps the toggle, the woof-only sign and
 * talkIsOn in step. Enabling the window reads the stored choice through the age rule. A flip of
 * the toggle stores the choice and marks the switch as touched, which ends the age rule.
 */
#include "game/talk/voiceLogicSwitch.hpp"

#include "engine/ui/Toggle.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

namespace {
constexpr int kYoungestWithVoice = 11;
}

bool voiceLogicSwitch::voiceIsOn() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Age 10 with an untouched switch is off whatever is stored; age 11, or no hub, follows the
    // stored choice.
    if (hub && hub->getAgeDefined() < kYoungestWithVoice && ReturnInfo::E3getInt(keys::switchedOnce, 0) == 0)
        return false;
    return ReturnInfo::getVoiceOnOff();
}

void voiceLogicSwitch::show(bool on) {
    woofyNoff->setActive(!on);
    DogReactsToTalk::talkIsOn = on;
}

void voiceLogicSwitch::onEnable() {
    const bool on = voiceIsOn();
    show(on);
    // Set silently, so that showing the state is not taken for a choice of the player.
    switchy->setIsOnWithoutNotify(on);
}

void voiceLogicSwitch::storeChoice(bool on) {
    ReturnInfo::E3saveInt(keys::switchedOnce, 1);
    if (on) {
        device::preferences().setInt(keys::turnedOn, 1);
        device::preferences().save();
    }
    DogReactsToTalk::talkIsOn = on;
    ReturnInfo::setVoiceOn(on);
}

void voiceLogicSwitch::OnValueChanged() {
    const bool on = switchy && switchy->isOn();
    storeChoice(on);
    show(on);
}

} // namespace paw
