#pragma once

namespace paw {
class MainButtonsLogic;
class RandomEventsLogic;
class SheepCountSleep;
class SnailsLogic;
} // namespace paw

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The two small games of the random events, on the events' canvas: counting the sheep in the
// bedroom and carrying the snails in the garden.
SheepCountSleep& buildSheepGame(engine::World& world, engine::Transform& in, RandomEventsLogic& events,
                                MainButtonsLogic& hub);
SnailsLogic& buildSnailGame(engine::World& world, engine::Transform& in, RandomEventsLogic& events);

} // namespace paw::scenes::home
