#pragma once

namespace paw::engine {
class World;
}

namespace paw::scenes::vehicle {

struct Course;

// A vehicle level made from its course: its values, camera, vehicles, controls, ground, pieces and end
// panel; its finish opens the next level.
void buildWalkGameLevel(engine::World& world, const Course& course, int level = 1);
// "WalkGameLevel" + n for every level that has its course.
void registerWalkGameLevels(engine::World& world);

} // namespace paw::scenes::vehicle
