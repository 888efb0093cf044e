#pragma once

namespace paw::engine {
class Transform;
class World;
} // namespace paw::engine

namespace paw {
class DogChoiceBreedLogic;
}

namespace paw::scenes::breed {

// The unlock notice with its trailer button, the coming-soon, sign-in and no-internet windows and
// the download window with its progress panel.
void buildBreedChoiceWindows(engine::World& world, engine::Transform& root, DogChoiceBreedLogic& logic);

} // namespace paw::scenes::breed
