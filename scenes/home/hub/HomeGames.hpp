#pragma once

namespace paw {
class DogReactsToTalk;
class MainButtonsLogic;
class statsLogic;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The play-games window's starts behind the energy test, its no-energy notice and the jigsaw button.
void buildHomeGames(engine::World& world, engine::Transform& canvas, MainButtonsLogic& hub,
                    DogReactsToTalk& talk, statsLogic& stats);

} // namespace paw::scenes::home
