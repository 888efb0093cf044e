#pragma once

namespace paw {
class statsLogic;
class DogReactsToTalk;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The needs panel "Stats" of the home: six bars, their popups, the mood emoji, the full-stats
// shine and the information panel that a tap on the panel opens and closes.
statsLogic& buildHomeStats(engine::World& world, engine::Transform& canvas, DogReactsToTalk& talk);

} // namespace paw::scenes::home
