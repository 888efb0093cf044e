#pragma once

namespace paw {
class DogPlayLogic;
class DogReactsToTalk;
class MainButtonsLogic;
class statsLogic;
} // namespace paw

namespace paw::engine {
class World;
}

namespace paw::scenes::home {

// The touch rig over the pet video: per breed a touch model with its body and head colliders where
// the video draws the pet, the garden and sleep touch objects, the petting tracker, the idea bulb,
// the fun particles with their random-events forwarder, the bedroom light switch and the bone
// and cat-toy treats of the room menus.
void buildHomeTouch(engine::World& world, MainButtonsLogic& hub, DogPlayLogic& pet, statsLogic& stats,
                    DogReactsToTalk& talk);

} // namespace paw::scenes::home
