#pragma once

#include "engine/Component.hpp"

namespace paw {

// The pet's text-to-speech voice and its settings panel.
class speakerCrossPlatform : public engine::Component {
public:
    // TODO(talk): not built yet
    void setVoiceTextsOnEnable() {}
};

} // namespace paw
