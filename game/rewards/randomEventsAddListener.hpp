#pragma once

#include "engine/Component.hpp"

namespace paw {

// The random events' ad listener: another try of a lost event after a watched ad.
class randomEventsAddListener : public engine::Component {
public:
    // The pet slept when the offer opened: its snoring starts again after the ad.
    // TODO(rewards): not built yet
    bool sleepIsOn = false;
};

} // namespace paw
