#pragma once

#include <nlohmann/json.hpp>

namespace paw::engine {
class World;
}

namespace paw::app {

// The active scene and every object, for scripts and tools:
// {"scene": name, "objects": [{"name", "active", "text"?, "interactable"?, "children": [...]}]}.
// "active" is the object's own flag; "text" and "interactable" appear on objects with a Text or a
// Selectable. The runner adds "cloud": the cloud check's answer ("available", "unavailable" or
// "waiting").
nlohmann::ordered_json dumpState(const engine::World& world);

} // namespace paw::app
