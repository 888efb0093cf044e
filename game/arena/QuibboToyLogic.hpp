#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The Quibbo toy of the arena.
class QuibboToyLogic : public engine::Component {
public:
    // How often the toy was let collide with the walls again.
    // TODO(arena): not built yet
    int wallsBackAsked = 0;
    // TODO(arena): not built yet
    void ignoreCollisionOnTouchDisable() { ++wallsBackAsked; }
};

} // namespace paw
