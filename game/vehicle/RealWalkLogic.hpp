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
    // A walk party runs: its pickups count twice.
    // TODO(vehicle): not built yet
    bool partyActive = false;
    // TODO(vehicle): not built yet
    void setPartyActive() { partyActive = true; }
    // The party's time is up: the hub's party list goes.
    // TODO(vehicle): not built yet
    void endPartyTimeRanOut();
};

} // namespace paw
