#pragma once

namespace paw {
class DogPlayLogic;
class MainButtonsLogic;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// Once the pet and the rooms exist: the pet's routines (the care starters behind the hub's
// sub-buttons, the brushing overlay, the shower areas, the action button's looks) and its apparel.
void buildHomeRoutines(engine::World& world, MainButtonsLogic& hub);
// The hat and glasses layers over the pet video, the cloud, the small pets and the dressing.
void buildHomeApparel(engine::World& world, engine::Transform& petCanvas, DogPlayLogic& pet);

} // namespace paw::scenes::home
