#pragma once

#include "engine/math/Math.hpp"

#include <initializer_list>
#include <memory>

#include <string>

namespace paw {
class MainButtonsLogic;
}

namespace paw::engine {
class AnimatorController;
class GameObject;
class Transform;
class World;
} // namespace paw::engine

namespace paw::scenes::home {

// The hub on "ButtonsScript" with the action button, the fixed buttons, the helper and the hub's
// windows (HomeButtons.cpp), and the room menus with their layout (HomeMenus.cpp).
MainButtonsLogic& buildHomeButtons(engine::World& world, engine::Transform& canvas);
void buildRoomMenus(engine::World& world, MainButtonsLogic& hub, engine::Transform& canvas);

// A labelled button that calls the hub's operation when pressed.
engine::GameObject& hubButton(engine::World& world, std::string name, std::string caption,
                              engine::Transform& parent, engine::Vector2 size, engine::Vector2 at,
                              engine::Color color, MainButtonsLogic& hub, void (MainButtonsLogic::*press)());
// A hub button with its picture: the pictogram in the upper part, the caption under it.
engine::GameObject& pictureButton(engine::World& world, std::string name, std::string caption, std::string sprite,
                                  engine::Transform& parent, engine::Vector2 size, engine::Vector2 at,
                                  MainButtonsLogic& hub, void (MainButtonsLogic::*press)());

// A Close button at the foot of the window that hides it.
void closes(engine::World& world, engine::GameObject& window);

// A state machine with one short state per trigger, each back to "idle" at its end.
std::shared_ptr<const engine::AnimatorController> flashes(std::initializer_list<const char*> triggers);

} // namespace paw::scenes::home
