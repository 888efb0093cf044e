#pragma once

namespace paw {
class MainButtonsLogic;
class SnackAddWatchLogic;
} // namespace paw

namespace paw::engine {
class World;
}

namespace paw::scenes::home {

// The snack's watch-an-ad offer: a window with its yes and close buttons, and the home's ad listener.
SnackAddWatchLogic& buildHomeSnackOffer(engine::World& world, MainButtonsLogic& hub);

} // namespace paw::scenes::home
