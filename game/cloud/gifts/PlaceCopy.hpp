#pragma once

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"

namespace paw {

// A copy of `prefab` under `parent` at `at`, unturned, at `scale` and shown.
inline engine::GameObject& placeCopy(engine::World& world, const engine::Prefab& prefab, engine::Transform& parent,
                                     engine::Vector3 at = {}, float scale = 1) {
    engine::GameObject& copy = world.instantiate(prefab, &parent);
    copy.transform().setLocalPosition(at);
    copy.transform().setLocalRotationZ(0);
    copy.transform().setLocalScale({scale, scale, scale});
    copy.setActive(true);
    return copy;
}

} // namespace paw
