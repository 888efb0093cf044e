#pragma once

#include "engine/objects/World.hpp"

#include <spdlog/spdlog.h>

#include <string>
#include <string_view>

namespace paw::jigsaw {

// The jigsaw's one component of a kind, found by type on first use and kept; when the scene has
// none, the missing text is logged with the scene's name after it.
template <class T> T* findInScene(T*& kept, std::string_view missing, std::string_view after = "!") {
    if (kept) return kept;
    engine::World& world = engine::World::current();
    kept = world.findObjectOfType<T>();
    if (!kept) spdlog::error("{}{}{}", missing, world.activeSceneName(), after);
    return kept;
}

} // namespace paw::jigsaw
