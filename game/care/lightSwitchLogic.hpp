#pragma once

#include "engine/Component.hpp"

namespace paw {

// The bedroom's light switch and the sleeping pet.
class lightSwitchLogic : public engine::Component {
public:
    // TODO(care): not built yet
    void showWakeMeUp() {}
};

} // namespace paw
