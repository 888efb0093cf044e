/*
 * Asks the world for a scene once, on construction, then answers by polling the world's pending
 * flag and active scene name.
 */
#include "engine/objects/SceneLoad.hpp"

#include "engine/objects/World.hpp"

#include <spdlog/spdlog.h>

namespace paw::engine {

SceneLoad::SceneLoad(World& world, std::string_view name) : world_(world), scene_(name) {
    if (!world.hasScene(name)) {
        spdlog::error("SceneLoad: no scene named '{}'", name);
        return;
    }
    world.loadScene(name);
    asked_ = true;
}

bool SceneLoad::isDone() const {
    // The flag is the world's, not this load's, so another pending load also makes this false.
    return !asked_ || !world_.sceneLoadPending();
}

float SceneLoad::progress() const {
    return asked_ && isDone() && world_.activeSceneName() == scene_ ? 1.0f : 0.0f;
}

} // namespace paw::engine
