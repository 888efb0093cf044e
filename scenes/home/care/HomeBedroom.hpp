#pragma once

namespace paw {
class MainButtonsLogic;
class SelectItemsLogic;
class statsLogic;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The bedroom's sleep: the light switch and its dark room, the blanket and the mask, the sheep
// button, the countdown and the poke that wakes the pet.
void buildHomeBedroom(engine::World& world, engine::Transform& canvas, MainButtonsLogic& hub,
                      SelectItemsLogic& shelf, statsLogic& stats);

} // namespace paw::scenes::home
