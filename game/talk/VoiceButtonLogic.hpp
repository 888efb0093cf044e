#pragma once

#include "engine/Component.hpp"

namespace paw {

// The translator, on its button.
class VoiceButtonLogic : public engine::Component {
public:
    // TODO(talk): not built yet
    void callOnClickShowCanvas() {}
};

} // namespace paw
