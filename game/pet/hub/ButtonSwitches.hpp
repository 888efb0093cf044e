#pragma once

#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
}

// The two switches of a home button: hit-testing (its image takes presses) and press handling (its
// button reacts). A missing object is skipped.
namespace paw::buttonSwitch {

void setHitTesting(engine::GameObject* button, bool on);
void setPressHandling(engine::GameObject* button, bool on);
bool pressHandling(const engine::GameObject* button);
bool isShown(const engine::GameObject* object);
void setShown(engine::GameObject* object, bool shown);

} // namespace paw::buttonSwitch
