#pragma once

namespace paw::engine {
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes {

// A memory's choice box with its choices and close button, the photo, diary and facts windows it opens,
// and the map's title.
void buildMemoryWindows(engine::World& world, engine::Transform& canvas, engine::GameObject& choiceBox);

} // namespace paw::scenes
