#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

// The second voice switch, in the settings window: it shows the stored choice, without the age rule.
class voiceLogicOnOff : public engine::Component {
public:
    engine::Ref<engine::Toggle> switchVoice; // set in the scene

    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("switchVoice", switchVoice);
    }
    void onEnable() override { switchVoice->setIsOnWithoutNotify(ReturnInfo::getVoiceOnOff()); }
};

} // namespace paw
