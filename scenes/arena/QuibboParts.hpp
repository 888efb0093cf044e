#pragma once

#include "engine/math/Math.hpp"

#include <initializer_list>
#include <memory>
#include <string>

namespace paw::engine {
class AnimatorController;
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw {
class GameLogicMultiplayer;
class ManuUIlogic;
class MultiplayerLogic;
class PlayerActual;
class cameraMainPlayer;
} // namespace paw

namespace paw::scenes::arena {

// What the parts of the arena are wired to.
struct ArenaWiring {
    GameLogicMultiplayer* round = nullptr;
    MultiplayerLogic* rooms = nullptr;
    cameraMainPlayer* camera = nullptr;
    PlayerActual* player = nullptr;
    ManuUIlogic* menu = nullptr;
    engine::Transform* canvas = nullptr;
};

// An animator's controller that only holds these triggers: the looks behind them are the art's.
std::shared_ptr<const engine::AnimatorController> triggersOnly(std::initializer_list<const char*> triggers);
engine::GameObject& sprite(engine::World& world, std::string name, engine::Transform* parent,
                           std::string picture, engine::Vector2 size, engine::Vector3 at = {});

// Keeps the UI object's place from a point of the screen (0..1 each way), so the controls stay at
// the screen's edges in portrait and landscape alike.
engine::GameObject& pinned(engine::GameObject& o, engine::Vector2 anchor);

// QuibboLevels.cpp: the lobby under LevelParent and the three level templates.
void buildLevels(engine::World& world, GameLogicMultiplayer& round);
// QuibboBoard.cpp: the board's rows, the user's weight and the creature count on "CanvasUI".
void buildBoard(engine::World& world, ArenaWiring& wiring);
// QuibboCreature.cpp: "PlayerBody", the crown and shield looks and the parachute template.
void buildCreature(engine::World& world, ArenaWiring& wiring);
// QuibboFalling.cpp: the templates of food, rocks, coins and orbs, and of what they and eaten
// creatures leave behind.
void buildFalling(ArenaWiring& wiring);
// QuibboControls.cpp: the steering panels, the mouth, jump and mode buttons and the indicator.
void buildControls(engine::World& world, ArenaWiring& wiring);
// QuibboMenu.cpp: "CanvasUI" with the menu, the offer window and its listener.
void buildMenu(engine::World& world, ArenaWiring& wiring);

} // namespace paw::scenes::arena
