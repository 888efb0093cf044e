#pragma once

namespace paw {
class MainButtonsLogic;
class coinAnimateGetCoinsLogic;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

struct ToyKit;

// The living room's other accident: the puddle on the floor and the mop "broomA" that wipes it.
void buildHomeLoo(const ToyKit& kit, MainButtonsLogic& hub, coinAnimateGetCoinsLogic& coins);

} // namespace paw::scenes::home
