#pragma once

namespace paw {
class DogReactsToTalk;
class MainButtonsLogic;
class SelectItemsLogic;
class coinAnimateGetCoinsLogic;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// Your room's surfaces and toys, the colour-wheel panel "colorPick_NOFF", the paint offer
// "colorBuyWindow" and "YourRoomLogic" on the room's sprites, tied to the room menu and the shelf
// (HomeYourRoom.cpp).
void buildHomeYourRoom(engine::World& world, engine::Transform& canvas, MainButtonsLogic& hub,
                       SelectItemsLogic& shelf, coinAnimateGetCoinsLogic& coins, DogReactsToTalk& talk);

} // namespace paw::scenes::home
