#pragma once

namespace paw {
class DogReactsToTalk;
class MainButtonsLogic;
class coinAnimateGetCoinsLogic;
} // namespace paw

namespace paw::engine {
class World;
}

namespace paw::scenes::home {

// The secrets map in the secrets window: 24 nodes on a strip the player drags, each opening its
// secret's say-or-write window or the buy window; and the banner that counts a newly found secret.
// After the speech builder, which makes the banner's object.
void buildHomeSecrets(engine::World& world, MainButtonsLogic& buttons, DogReactsToTalk& talk,
                      coinAnimateGetCoinsLogic& coins);

} // namespace paw::scenes::home
