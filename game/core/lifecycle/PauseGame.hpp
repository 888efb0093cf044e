#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Freezes and thaws game time: timers and waits on game time stand still while paused.
class PauseGame : public engine::Component {
public:
    void PauseGameNow();
    void ResumeGameNow();
};

} // namespace paw
