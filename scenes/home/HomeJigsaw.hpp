#pragma once

#include "engine/math/Math.hpp"

#include <array>

namespace paw::engine {
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw {
class GAME;
class MainButtonsLogic;
} // namespace paw

namespace paw::scenes::home {

// Columns x rows of the jigsaw for easy, normal and heavy.
inline constexpr std::array<engine::Vector2, 3> jigsawGrids{{{3, 3}, {5, 5}, {7, 7}}};

// One piece: its picture on the main renderer and a renderer for each knob beside it.
engine::GameObject& jigsawPiece(engine::World& world, engine::Transform* parent);
// The field the game controller makes for each game, holding the knob mask.
engine::GameObject& jigsawField(engine::World& world, engine::Transform* parent);
// The jigsaw overlay "PuzzleGame_NOFF", switched off until the puzzle button opens it.
GAME& buildHomeJigsaw(engine::World& world);
// Binds the puzzle button to the overlay and gives the overlay the home it covers; after the home is
// built, so every canvas is there.
void connectHomeJigsaw(engine::World& world, MainButtonsLogic& buttons, GAME& game);

} // namespace paw::scenes::home
