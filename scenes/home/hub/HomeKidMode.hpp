#pragma once

namespace paw {
class MainButtonsLogic;
class puzzleCheckLogic;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// Kid mode: the kid layer with its exit button and notices, its top wall over the home's top
// row, and the canvases it hides; the mode sits on the kid-mode button.
void buildHomeKidMode(engine::World& world, engine::Transform& canvas, MainButtonsLogic& buttons,
                      puzzleCheckLogic& puzzle);

} // namespace paw::scenes::home
