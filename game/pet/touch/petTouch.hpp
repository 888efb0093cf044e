#pragma once

#include "engine/animation/Animator.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"

#include <string_view>

// What the pet's touch handlers share: the colliders' tags and the zones' shake.
namespace paw::petTouch {

inline constexpr std::string_view bodyTag = "Body";
inline constexpr std::string_view headTag = "Head";
inline constexpr std::string_view shakeTrigger = "shake";

inline bool tagged(const engine::Collider2D* hit, std::string_view tag) {
    return hit && hit->gameObject().compareTag(tag);
}

inline void shake(engine::Animator* animator) {
    if (animator) animator->setTrigger(shakeTrigger);
}

} // namespace paw::petTouch
