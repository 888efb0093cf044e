#pragma once

namespace paw {
class MainButtonsLogic;
class coinAnimateGetCoinsLogic;
} // namespace paw

namespace paw::engine {
class World;
}

namespace paw::scenes::home {

// The living room's accidents: the trash bin and the ten poops the player throws into it, and the
// puddle with its mop.
void buildHomeAccidents(engine::World& world, MainButtonsLogic& hub, coinAnimateGetCoinsLogic& coins);

} // namespace paw::scenes::home
