#pragma once

namespace paw {
class SocialAspectLogic;
}

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The walk-invitations button outdoors with its hint, the invitations window and its rows, and
// the window of an accepted invitation.
void walkWindows(engine::World& world, engine::Transform& canvas, engine::Transform& outdoors,
                 SocialAspectLogic& social);

} // namespace paw::scenes::home
