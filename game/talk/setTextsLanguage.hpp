#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Text;
}

namespace paw {

// The voice-settings window's labels in the player's language, and its close button.
class setTextsLanguage : public engine::Component {
public:
    static constexpr float kCloseDelay = 0.45f;

    engine::Ref<engine::Text> setTitleVoice, pitchText, volumeText, speedText, languageText, voiceEngineText;
    engine::Ref<engine::GameObject> disableThisC; // the window; set in the scene
    std::string languageString;

    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("disableThisC", disableThisC);
    }
    void start() override;
    void disableCanvasOnclickClose();
};

} // namespace paw
