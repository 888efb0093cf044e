#pragma once

namespace paw::engine {
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes {

// A memory's photo and diary windows, opened from the memory's choice box, and the map's title.
void buildMemoryWindows(engine::World& world, engine::Transform& canvas, engine::GameObject& choiceBox);

} // namespace paw::scenes
