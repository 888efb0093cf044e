#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

// Repeats a sound while enabled, starting after 0 or 1 s so that several of them fall out of step.
class repeatSfx : public engine::Component {
public:
    float repeatRate = 0;                                // set in the scene: seconds
    engine::Ref<platform::AudioSourceComponent> sfxPlay; // set in the scene

    void onEnable() override;
    void onDisable() override { cancelInvoke("playSfx"); }
    void playSfx();
    void stopInvokeAndSfx();
};

} // namespace paw
