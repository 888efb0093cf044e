#pragma once

#include <memory>

namespace paw {
class MainButtonsLogic;
class YourRoomLogic;
} // namespace paw

namespace paw::engine {
class AnimatorController;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// Your room's physics toys, the balls and the room's floor and walls, moving in the world beside
// the pet's colliders and shown on the "YourRoomToys" canvas in front of the pet (HomeRoomToys.cpp).
void buildHomeRoomToys(engine::World& world, YourRoomLogic& room, MainButtonsLogic& hub);

// The ballerina's and the spring's: a short "jump" on their trigger, back to standing.
std::shared_ptr<const engine::AnimatorController> toyJumpStates();

} // namespace paw::scenes::home
