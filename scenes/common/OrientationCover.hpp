#pragma once

namespace paw::engine {
class GameObject;
class World;
} // namespace paw::engine

namespace paw {
class OrientationChange;
}

namespace paw::scenes::ui {

// The screen's turn on `holder` (a root canvas) with its full-screen cover, hidden until a turn
// starts; on the home side (`isMain`) the turn opens the walk, elsewhere it goes home.
OrientationChange& orientationCover(engine::World& world, engine::GameObject& holder, bool isMain);

} // namespace paw::scenes::ui
