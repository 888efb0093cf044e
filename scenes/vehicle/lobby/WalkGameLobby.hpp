#pragma once

namespace paw {
class SceneTransitions;
class transitionVehicleLevel;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::vehicle {

// The vehicle adventure's lobby: the level select (WalkGameLobby.cpp) and the vehicle select with
// its carousel and upgrade panel (LobbyVehicleScreen.cpp).
void buildWalkGameLobby(engine::World& world);
// The vehicle screen, hidden until a level is chosen; wires itself into the screen switch.
void buildLobbyVehicleScreen(engine::World& world, engine::Transform& canvas,
                             transitionVehicleLevel& transition, SceneTransitions& transitions);

} // namespace paw::scenes::vehicle
