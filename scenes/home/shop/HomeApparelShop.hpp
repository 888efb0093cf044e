#pragma once

#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <optional>

namespace paw {
class MainButtonsLogic;
class coinAnimateGetCoinsLogic;
class setDogApperalOnStart;
} // namespace paw

namespace paw::scenes::home {

// What an apparel card is wired to; card(item) builds one card, for the shop and for the sale
// window's copy of it.
struct ApparelCardWiring {
    engine::Ref<coinAnimateGetCoinsLogic> coins;
    engine::Ref<setDogApperalOnStart> dressing;
    engine::Ref<engine::GameObject> veil, close;

    engine::Prefab card(int item) const;
};

// The 21 apparel cards in the hub's coin-shop window "BuyStuff_NOFF", wired to the apparel
// models over the pet, and the white flash "WhiteDogTrans" of a new outfit (HomeApparelShop.cpp).
// None when the home has no shop or no dressing.
std::optional<ApparelCardWiring> buildHomeApparelShop(engine::World& world, MainButtonsLogic& hub,
                                                      coinAnimateGetCoinsLogic& coins);

} // namespace paw::scenes::home
