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

// The bathroom's hygiene games in their play area, seen through their own camera on a canvas in
// front of the pet: the pet's body area and mouth, the magnifier, ticks, tweezers and basket, the
// spray can with its clouds and fleas, the sponge, bubbles and shower head, and the tooth brush
// with its foam (HomeBathroom.cpp, HomeBathroomTicks.cpp, HomeBathroomFleas.cpp).
void buildHomeBathroom(engine::World& world, MainButtonsLogic& hub, SelectItemsLogic& shelf,
                       statsLogic& stats, DogReactsToTalk& talk);

} // namespace paw::scenes::home
