#pragma once

namespace paw {
class DogPlayLogic;
class catoJumpAndGhostWall;
} // namespace paw

namespace paw::engine {
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// "PetsItems": the five small pets' rigs in the world and a sixth child that is never a pet, their
// floor and walls and the ghost wall, shown on the pet's canvas (HomeSmallPets.cpp).
engine::GameObject& buildHomeSmallPets(engine::World& world, engine::Transform& petCanvas, DogPlayLogic& pet);

// The ghost wall the care games' ends make the small pet jump over; null before the small pets are built.
catoJumpAndGhostWall* homeGhostWall(const engine::World& world);

} // namespace paw::scenes::home
