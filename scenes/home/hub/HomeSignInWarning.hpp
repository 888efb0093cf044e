#pragma once

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The warning that the progress is kept in the cloud only after signing in, hidden until its
// listener shows it once.
void buildHomeSignInWarning(engine::World& world, engine::Transform& canvas);

} // namespace paw::scenes::home
