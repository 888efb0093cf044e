#pragma once

namespace paw::engine {
class World;
}

namespace paw::scenes {

// The persistent scene manager with its loading overlay (showing, as the first scene starts), the
// overlay's sponsor part and the not-signed-in sign.
void buildGameManager(engine::World& world);

} // namespace paw::scenes
