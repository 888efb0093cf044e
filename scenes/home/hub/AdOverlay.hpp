#pragma once

namespace paw {
class DogPlayLogic;
}

namespace paw::engine {
class World;
}

namespace paw::scenes::home {

// The home's cover while a full-screen ad loads or shows, and the second ad network's switch.
void buildAdOverlay(engine::World& world, DogPlayLogic& pet);

} // namespace paw::scenes::home
