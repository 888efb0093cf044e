#pragma once

#include "engine/math/Math.hpp"

namespace paw::engine {
class Button;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::ui {

// The leaderboard button (`checkHighScore`) on `parent`; the first one of a scene also makes the
// scene's leaderboard window, which opens over the game when the game service shows a board.
engine::Button& addLeaderboardButton(engine::World& world, engine::Transform& parent,
                                     engine::Vector2 at = {});

} // namespace paw::scenes::ui
