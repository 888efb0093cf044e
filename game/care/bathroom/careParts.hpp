#pragma once

#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class GameObject;
}

// Small steps the bathroom's games take on their scene pieces, each missing piece skipped.
namespace paw::careParts {

void setActive(const engine::Ref<engine::GameObject>& object, bool on);
// The trigger on the object's animator.
void trigger(engine::GameObject* object, std::string_view name);
// The object's own box collider on or off.
void setBox(engine::GameObject& object, bool on);
void playSfx(std::string_view clip);

} // namespace paw::careParts
