#pragma once

namespace paw::engine {
class World;
}

namespace paw::scenes::arena {

// The Quibbo arena, in portrait: the lobby, three levels, the user's ball and its controls.
void buildQuibbo(engine::World& world);

} // namespace paw::scenes::arena
