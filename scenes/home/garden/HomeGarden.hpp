#pragma once

namespace paw {
class DogReactsToTalk;
class GardenLogic;
class MainButtonsLogic;
class SelectItemsLogic;
class coinAnimateGetCoinsLogic;
class timerLogic;
} // namespace paw

namespace paw::engine {
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The garden canvas: "GardenLogic" on it, the flower and butterfly holders with their templates,
// the bed's and the butterflies' bounds, the colliders held while a flower is dragged, the water
// tools, the shovel and the net; every piece of the home that calls the garden is tied to it.
void buildHomeGarden(engine::World& world, MainButtonsLogic& hub, SelectItemsLogic& shelf,
                     coinAnimateGetCoinsLogic& coins, timerLogic& clock, DogReactsToTalk& talk);

// The banner and the fertiliser selector: lift point, bag, up, down, apply and close, the result
// message and the upgrade sound (HomeGardenFert.cpp).
void buildFertiliserSelector(engine::World& world, GardenLogic& garden, SelectItemsLogic& shelf,
                             engine::Transform& canvas);

// The first visit's pieces: the pointing hand, the cat car, and what the tutorial locks and frees
// (HomeGardenTutorial.cpp).
void buildGardenTutorial(engine::World& world, GardenLogic& garden, MainButtonsLogic& hub,
                         SelectItemsLogic& shelf, coinAnimateGetCoinsLogic& coins);

// The template copied for every flower, and the one for every butterfly (HomeGardenPrefabs.cpp).
struct GardenPrefabTies {
    GardenLogic* garden;
    coinAnimateGetCoinsLogic* coins;
    timerLogic* clock;
};
engine::GameObject& flowerTemplate(engine::World& world, engine::Transform* parent,
                                   const GardenPrefabTies& ties);
engine::GameObject& butterflyTemplate(engine::World& world, engine::Transform* parent);
// The flight paths "Garden/butterfly1" .. "Garden/butterfly5mirror", registered by name.
void addButterflyFlights();

} // namespace paw::scenes::home
