#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/World.hpp"

namespace paw {

// A creature's state as other creatures see it.
class stateGet : public engine::Component {
public:
    bool state = false; // the mouth is open
    bool isMainPlayer = false;

    // TODO(arena): not built yet
    void onEatenDestroy() { world().destroy(gameObject()); }
};

} // namespace paw
