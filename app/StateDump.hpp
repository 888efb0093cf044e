#pragma once

#include <nlohmann/json.hpp>

namespace paw::engine {
class World;
}
namespace paw::platform {
class Device;
}

namespace paw::app {

// The active scene and every object, for scripts and tools:
// {"scene": name, "objects": [{"name", "active", "text"?, "interactable"?, "children": [...]}]}.
// "active" is the object's own flag; "text" and "interactable" appear on objects with a Text or a
// Selectable, "takesTouches": false on an image that lets touches through to what lies below. The
// runner adds "cloud": the cloud check's answer ("available", "unavailable" or "waiting").
nlohmann::ordered_json dumpState(const engine::World& world);
// What the device heard: "spoken" (each line of the recording speech double, with its voice, rate,
// pitch and volume), "soundsPlayed" (the clips the mixer started, in order), "mixer" (the master
// level and the voice effects' parameters that were set, by name) and "shared" (the names of the
// files shared, in order).
void addDeviceRecords(nlohmann::ordered_json& state, const platform::Device& device);

} // namespace paw::app
