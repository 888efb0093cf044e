#pragma once

namespace paw {
class DogReactsToTalk;
class MainButtonsLogic;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The daily routines: their schedule keeper, the timer button with the minutes left and the
// running routine's window.
void buildHomeDiscipline(engine::World& world, engine::Transform& canvas, MainButtonsLogic& hub,
                         DogReactsToTalk& talk);

} // namespace paw::scenes::home
