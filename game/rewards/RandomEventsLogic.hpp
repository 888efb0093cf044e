#pragma once

#include "engine/Component.hpp"

namespace paw {

// The home's random events.
class RandomEventsLogic : public engine::Component {
public:
    // TODO(rewards): not built yet
    void onNewDaySetRandomEvents() {}
    // TODO(rewards): not built yet
    bool randomEventRunning() const { return false; }
};

} // namespace paw
