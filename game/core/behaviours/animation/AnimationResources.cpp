/*
 * Keeps a process-wide table of animation controllers by name, which add fills and load reads.
 */
#include "game/core/behaviours/animation/AnimationResources.hpp"

#include "engine/animation/AnimatorController.hpp"

#include <spdlog/spdlog.h>

#include <map>

namespace paw::animationResources {

namespace {
// Built on first use, so add also works during static initialisation. The transparent std::less<>
// lets load search by string_view without making a string.
std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>>& controllers() {
    static std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>> all;
    return all;
}
} // namespace

// Adding a name again replaces its controller; whoever loaded the old one keeps it alive.
void add(std::string name, std::shared_ptr<const engine::AnimatorController> controller) {
    controllers()[std::move(name)] = std::move(controller);
}

std::shared_ptr<const engine::AnimatorController> load(std::string_view name) {
    auto found = controllers().find(name);
    if (found != controllers().end()) return found->second;
    spdlog::warn("animationResources.load: no controller '{}'", name);
    return nullptr;
}

} // namespace paw::animationResources
