#pragma once

namespace paw {
class MainButtonsLogic;
class coinAnimateGetCoinsLogic;
} // namespace paw

namespace paw::engine {
class World;
}

namespace paw::scenes::home {

// The 21 apparel cards in the hub's coin-shop window "buyStuffWindow", wired to the apparel
// models over the pet, and the white flash "WhiteDogTrans" of a new outfit (HomeApparelShop.cpp).
void buildHomeApparelShop(engine::World& world, MainButtonsLogic& hub, coinAnimateGetCoinsLogic& coins);

} // namespace paw::scenes::home
