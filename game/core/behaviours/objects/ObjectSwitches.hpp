#pragma once

#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

// The steps the small behaviours are made of. An unset reference makes its step do nothing.
namespace paw::objectSwitch {

void show(const engine::Ref<engine::GameObject>& object);
void hide(const engine::Ref<engine::GameObject>& object);
void fire(const engine::Ref<engine::Animator>& animator, std::string_view trigger);
// Fires on the state machine of that object.
void fireOn(const engine::Ref<engine::GameObject>& object, std::string_view trigger);

} // namespace paw::objectSwitch
