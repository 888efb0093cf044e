#pragma once

#include <string_view>

namespace paw::engine {
class World;
}

namespace paw {

// Points the hand at the named object, offset below it, while no level was ever finished.
void pointForNewPlayer(engine::World& world, std::string_view target, float offsetY);

} // namespace paw
