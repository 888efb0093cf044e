#pragma once

#include "engine/math/Math.hpp"

#include <string>

namespace paw::engine {
class Button;
class Camera;
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw {
class InitScript;
class MatchBoardView;
} // namespace paw

namespace paw::scenes::match {

// The match game's scene "game": the level map under its camera with Zaru, the milestone prizes and
// the reward window (MatchGame.cpp), and the board with its windows (MatchBoardScreen.cpp).
void buildMatchGame(engine::World& world);

// A button of the scene's screens and windows: its picture, its pictogram and its caption in the
// player's language.
engine::Button& matchButton(engine::World& world, std::string name, engine::Transform& parent,
                            engine::Vector2 at, const char* caption, std::string sprite, engine::Color color);

// The board's canvas with the tiles, its counters and its windows, hidden until a level opens.
MatchBoardView& buildMatchBoard(engine::World& world, engine::GameObject& levelMap);

} // namespace paw::scenes::match
