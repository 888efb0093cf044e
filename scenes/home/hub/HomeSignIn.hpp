#pragma once

namespace paw {
class MainButtonsLogic;
} // namespace paw

namespace paw::engine {
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The home's sign-in window on a canvas of its own, the name sign on the house outdoors and the
// notice asking to switch the game service on.
void buildHomeSignIn(engine::World& world, MainButtonsLogic& hub);

} // namespace paw::scenes::home
