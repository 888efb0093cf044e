#pragma once

namespace paw::engine {
class World;
}

namespace paw::scenes::home {

// The home: the objects the scene manager looks for and the pet; the rooms come later.
void buildMainActivity(engine::World& world);

} // namespace paw::scenes::home
