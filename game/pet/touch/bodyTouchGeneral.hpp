#pragma once

#include "engine/Component.hpp"

namespace paw {

// The pet's stroke and poke tracking.
class bodyTouchGeneral : public engine::Component {
public:
    // TODO(pet): not built yet
    void callThisToResetTouch() {}
};

} // namespace paw
