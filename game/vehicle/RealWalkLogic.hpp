#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The real walk.
class RealWalkLogic : public engine::Component {
public:
    // Zaru's coin collector is on.
    // TODO(vehicle): not built yet
    bool coinCollector = false;
    // TODO(vehicle): not built yet
    void onAdReward() { coinCollector = true; }
};

} // namespace paw
