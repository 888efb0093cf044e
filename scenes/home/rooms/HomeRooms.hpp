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

// The room transition's length: the room's set-up follows it.
inline constexpr float roomTransitionLength = 0.5f;

// The room colour, the seven rooms with their fixtures, the arrows and the caption, the switcher on
// "SwitchHouses" and the stopper on "CancelGames", both handed to the hub.
void buildHomeRooms(engine::World& world, engine::Transform& canvas, MainButtonsLogic& hub);
// Once the pet exists: the rooms' and the stopper's ties to it and to the pieces the home holds.
void connectHomeRooms(MainButtonsLogic& hub, DogPlayLogic& pet);

} // namespace paw::scenes::home
