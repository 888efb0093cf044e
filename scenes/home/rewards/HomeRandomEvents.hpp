#pragma once

namespace paw {
class DogReactsToTalk;
class MainButtonsLogic;
} // namespace paw

namespace paw::engine {
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The random events of the home on "Random Events": the paw target, the diet panel, the flies, the
// sheep and snail games, the anniversary panel, the cancel button, the retry offer and its listener,
// and the settings of your room's balls. After the rooms, the kitchen, the bathroom and the rewards.
void buildHomeRandomEvents(engine::World& world, MainButtonsLogic& hub, DogReactsToTalk& talk);

} // namespace paw::scenes::home
