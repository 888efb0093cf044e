#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/World.hpp"

#include <optional>

namespace paw {

// A bot of the arena.
class playerFab : public engine::Component {
public:
    // The last push a side wall gave it, along x.
    // TODO(arena): not built yet
    std::optional<float> pointedAwayX;

    // TODO(arena): not built yet
    void onGettingEaten() { world().destroy(gameObject()); }
    // TODO(arena): not built yet
    void pointAwayFromWall(float passX) { pointedAwayX = passX; }
};

} // namespace paw
