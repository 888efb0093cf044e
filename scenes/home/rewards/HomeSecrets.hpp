#pragma once

namespace paw {
class DogReactsToTalk;
class MainButtonsLogic;
} // namespace paw

namespace paw::engine {
class World;
}

namespace paw::scenes::home {

// The secrets map in the secrets window: 24 nodes on a strip the player drags, each opening its
// secret's window or the buy-or-try window; and the banner that counts a newly found secret.
// After the speech builder, which makes the banner's object.
void buildHomeSecrets(engine::World& world, MainButtonsLogic& buttons, DogReactsToTalk& talk);

} // namespace paw::scenes::home
