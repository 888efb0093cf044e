#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw {

// The translator, on its button: it opens the voice-settings window.
class VoiceButtonLogic : public engine::Component {
public:
    engine::Ref<engine::GameObject> canvasAndroid; // set in the scene
    engine::Ref<engine::GameObject> canvasiOS;     // set in the scene
    // The two sprites the button may show; loaded by name.
    std::string talkon, talkoff;

    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("canvasAndroid", canvasAndroid);
    }
    void onEnable() override {
        talkon = "talkon";
        talkoff = "talkoff";
    }
    void callOnClickShowCanvas() { canvasAndroid->setActive(true); }
};

} // namespace paw
