#pragma once

#include "engine/math/Math.hpp"

#include <string>

namespace paw {
class MainButtonsLogic;
class coinAnimateGetCoinsLogic;
class poopPickUp;
} // namespace paw

namespace paw::engine {
class GameObject;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The living room's accidents: the trash bin and the ten poops the player throws into it, and the
// puddle with its mop.
void buildHomeAccidents(engine::World& world, MainButtonsLogic& hub, coinAnimateGetCoinsLogic& coins);
// A friend's poo or chick as a body of `size` in the accidents' play area, carried into its bin;
// none before the accidents are built. Its pictures are the caller's.
poopPickUp* giftInPlayArea(engine::World& world, std::string name, engine::Vector2 size);

} // namespace paw::scenes::home
