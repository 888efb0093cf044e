#pragma once

namespace paw {
class SocialAspectLogic;
}

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The gift choice, its buy and send windows, and the window of a received gift.
void giftWindows(engine::World& world, engine::Transform& canvas, SocialAspectLogic& social);
// The prank window, the prank's buy window, the emoji keyboard and the message reader.
void prankWindows(engine::World& world, engine::Transform& canvas, SocialAspectLogic& social);
// Where friends' gifts land outdoors, with the box, envelope, chick and poo they land as.
void giftDrops(engine::World& world, engine::Transform& outdoors, SocialAspectLogic& social);

} // namespace paw::scenes::home
