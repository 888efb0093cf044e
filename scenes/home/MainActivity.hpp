#pragma once

namespace paw::engine {
class World;
}

namespace paw::scenes {

// The home: so far the objects the scene manager looks for; the rooms and the pet come later.
void buildMainActivity(engine::World& world);

} // namespace paw::scenes
