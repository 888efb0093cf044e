#pragma once

namespace paw::engine {
class GameObject;
class World;
} // namespace paw::engine

namespace paw {
class OrientationChange;
}

namespace paw::scenes::ui {

// The screen's turn on `holder` with its full-screen cover under `coverCanvas` (a root canvas),
// hidden until a turn starts; on the home side (`isMain`) the turn opens the walk, elsewhere it
// goes home.
OrientationChange& orientationCover(engine::World& world, engine::GameObject& holder,
                                    engine::GameObject& coverCanvas, bool isMain);

} // namespace paw::scenes::ui
