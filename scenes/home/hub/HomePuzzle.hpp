#pragma once

namespace paw {
class MainButtonsLogic;
class OnceAdayCodeRunLocal;
class puzzleCheckLogic;
} // namespace paw

namespace paw::engine {
class World;
}

namespace paw::scenes::home {

// The daily picture in the home: the puzzle button's logic on "OnCreate" with the button's new
// marker, and the download object the day's check switches on.
puzzleCheckLogic& buildHomePuzzle(engine::World& world, MainButtonsLogic& buttons, OnceAdayCodeRunLocal& day);

} // namespace paw::scenes::home
