#pragma once

namespace paw {
class DogReactsToTalk;
class MainButtonsLogic;
class SelectItemsLogic;
class statsLogic;
} // namespace paw

namespace paw::engine {
class World;
}

namespace paw::scenes::home {

// The kitchen's feeding: the bowl, the food box and drink cup, the bag and its pieces, the jug
// and its drops in the kitchen's play area, shown through its own camera on a canvas in front of
// the pet; the snack button's mark; the care hint's hand (HomeKitchen.cpp).
void buildHomeKitchen(engine::World& world, MainButtonsLogic& hub, SelectItemsLogic& shelf, statsLogic& stats,
                      DogReactsToTalk& talk);

} // namespace paw::scenes::home
