#pragma once

namespace paw {
class MainButtonsLogic;
class coinAnimateGetCoinsLogic;
} // namespace paw

namespace paw::engine {
class World;
}

namespace paw::scenes::home {

// Once the pet and the coin counter exist: the invite window the friend list's invite-rewards panel
// opens, and the invited player's instructions, welcome gift and already-played windows.
void buildHomeSocialInvite(engine::World& world, MainButtonsLogic& hub, coinAnimateGetCoinsLogic& coins);

} // namespace paw::scenes::home
