#pragma once

namespace paw {
class MainButtonsLogic;
class SelectItemsLogic;
class StoreGeneralLogic;
class coinAnimateGetCoinsLogic;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The coin counter "CoinsAnimate" on its own canvas "CanvasCoins" (HomeCoins.cpp).
coinAnimateGetCoinsLogic& buildHomeCoins(engine::World& world, MainButtonsLogic& hub);
// The item shelf on "SelectItemsGeneral" with its need preview, and the bedroom's sleep activity
// that opens it (HomeShelf.cpp).
SelectItemsLogic& buildHomeShelf(engine::World& world, engine::Transform& canvas, MainButtonsLogic& hub);
// The store on "BuyItemsGeneral" with its 22 pages of cards, and "BuyMoreCoins" with the
// earn-coins and coin windows (HomeStore.cpp).
StoreGeneralLogic& buildHomeStore(engine::World& world, MainButtonsLogic& hub, SelectItemsLogic& shelf,
                                  coinAnimateGetCoinsLogic& coins);

} // namespace paw::scenes::home
