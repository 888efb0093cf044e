#pragma once

namespace paw::engine {
class World;
}

namespace paw::scenes::vehicle {

struct Course;

// A vehicle level made from its course: its values, camera, vehicles, controls, ground and pieces.
void buildWalkGameLevel(engine::World& world, const Course& course);
void buildWalkGameLevel1(engine::World& world);
void buildWalkGameLevel2(engine::World& world);

} // namespace paw::scenes::vehicle
