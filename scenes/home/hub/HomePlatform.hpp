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

// The platform set-up with the rate decision, the rate window's button, loading sign and close.
void buildHomePlatform(engine::World& world, engine::Transform& canvas, MainButtonsLogic& buttons,
                       DogReactsToTalk& talk);

} // namespace paw::scenes::home
