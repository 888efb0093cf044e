#pragma once

namespace paw {
class MainButtonsLogic;
class YourRoomLogic;
} // namespace paw

namespace paw::engine {
class World;
}

namespace paw::scenes::home {

// Your room's physics toys, the balls and the room's floor and walls, moving in the world beside
// the pet's colliders and shown on the "YourRoomToys" canvas in front of the pet (HomeRoomToys.cpp).
void buildHomeRoomToys(engine::World& world, YourRoomLogic& room, MainButtonsLogic& hub);

} // namespace paw::scenes::home
