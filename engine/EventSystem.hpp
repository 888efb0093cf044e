#pragma once

#include "engine/Input.hpp"

namespace paw::engine {

class World;

// Routes pointer events to the UI element under the pointer (and, through it, to colliders).
class EventSystem {
public:
    explicit EventSystem(World& world) : world_(world) {}
    void dispatch(const InputEvent& event);

private:
    World& world_;
};

} // namespace paw::engine
