#pragma once

#include "engine/Component.hpp"

namespace paw {

// The bedroom's light switch and the sleeping pet.
class lightSwitchLogic : public engine::Component {
public:
    // TODO(care): not built yet
    void showWakeMeUp() {}
    // TODO(care): not built yet
    bool switchClickable = true;
    // TODO(care): not built yet
    void setSwitchClickable(bool clickable) { switchClickable = clickable; }
};

} // namespace paw
