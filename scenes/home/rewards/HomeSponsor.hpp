#pragma once

namespace paw {
class DogReactsToTalk;
class MainButtonsLogic;
class OnceAdayCodeRunLocal;
namespace engine {
class World;
}
} // namespace paw

namespace paw::scenes::home {

// The sponsor's visit on the hub's sponsorship object, and the world message's envelope with its
// listener; after the random events, whose envelope and plane they become.
void buildHomeSponsor(engine::World& world, MainButtonsLogic& hub, DogReactsToTalk& talk,
                      OnceAdayCodeRunLocal& day);

} // namespace paw::scenes::home
