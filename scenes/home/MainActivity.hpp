#pragma once

namespace paw::engine {
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The home: the objects the scene manager looks for and the pet; the rooms come later.
void buildMainActivity(engine::World& world);
// The no-internet notice under `holder`: hidden until its first child is shown.
engine::GameObject& noInternetNotice(engine::World& world, engine::Transform& holder);

} // namespace paw::scenes::home
