#pragma once

namespace paw {
class DogPlayLogic;
class statsLogic;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The new pet's intro, gift box and naming window, the rate window, the accident games' holders
// and the video surface's screen fit, wired to the pet.
void buildHomeStartup(engine::World& world, engine::Transform& canvas, DogPlayLogic& pet, statsLogic& stats);

} // namespace paw::scenes::home
