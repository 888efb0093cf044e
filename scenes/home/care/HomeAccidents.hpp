#pragma once

#include "engine/math/Math.hpp"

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
// A friend's poo as a body of `size` in the accidents' play area, carried into its bin, which
// `picture` on a screen canvas shows; none before the accidents are built.
poopPickUp* giftPoopInPlayArea(engine::World& world, engine::GameObject& picture, engine::Vector2 size);

} // namespace paw::scenes::home
