#pragma once

#include "engine/Component.hpp"

namespace paw {

// The home's random events.
class RandomEventsLogic : public engine::Component {
public:
    // True while a random event of the home runs.
    // TODO(rewards): not built yet
    bool randomEventRunning = false;

    // TODO(rewards): not built yet
    void onNewDaySetRandomEvents() {}
};

} // namespace paw
