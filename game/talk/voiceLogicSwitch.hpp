#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Toggle;
}

namespace paw {

class VoiceButtonLogic;

// The pet-voice switch of the voice-settings window: the pet speaks its lines or only woofs.
class voiceLogicSwitch : public engine::Component {
public:
    engine::Ref<engine::Toggle> switchy;       // set in the scene
    engine::Ref<engine::GameObject> woofyNoff; // the woof-only sign; set in the scene
    engine::Ref<VoiceButtonLogic> scriptyCall; // set in the scene

    // The voice as the player chose it, off for a young player who never touched the switch.
    static bool voiceIsOn();
    // The player's own choice: from now on it alone decides.
    static void storeChoice(bool on);

    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("switchy", switchy);
        needs.need("woofyNoff", woofyNoff);
    }
    void onEnable() override;
    void OnValueChanged();

private:
    void show(bool on);
};

} // namespace paw
