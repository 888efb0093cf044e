#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The real walk's counter of coins and minutes.
class iterateInstanceWalked : public engine::Component {
public:
    // TODO(vehicle): not built yet
    void saveCoinsOnExit() {}
    // TODO(vehicle): not built yet
    void saveMinutesWalkedToday() {}
};

} // namespace paw
