#pragma once

namespace paw {
class MainButtonsLogic;
}

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// Once the rest of the home exists: the pointing hand "TUTORIAL_Hand", the help line under the pet
// and the tutorial's holder "referencesForTutorial" linked to the home objects there are.
void buildHomeGuide(engine::World& world, engine::Transform& canvas, MainButtonsLogic& hub);

} // namespace paw::scenes::home
