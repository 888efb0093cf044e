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

// The camera button's photo of the pet: the flash, the overlay drawn onto the picture and the
// photo window with its share and close buttons. After the rooms and the bedroom, whose objects it hides.
void buildHomePhoto(engine::World& world, engine::Transform& canvas, MainButtonsLogic& buttons,
                    DogReactsToTalk& talk);

} // namespace paw::scenes::home
