#pragma once

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Component;
}

namespace paw {

// A rock the vehicle hits: its picture goes, its dust shows and fades, and 0.2 s later it stops
// blocking (and, when `stop`, stops moving).
void rockHit(engine::Component& rock, const engine::Ref<engine::GameObject>& dust, bool stop);

} // namespace paw
