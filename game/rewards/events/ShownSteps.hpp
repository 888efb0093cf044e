#pragma once

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

// Show and hide steps on scene references that may be missing.
namespace paw::events {

inline bool shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

inline void setShown(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

} // namespace paw::events
