#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace paw::engine {
class AnimatorController;
}

// Animation controllers that code loads by resource name; the scene set adds them.
namespace paw::animationResources {

void add(std::string name, std::shared_ptr<const engine::AnimatorController> controller);
// Null, and a log line, for a name nobody added.
std::shared_ptr<const engine::AnimatorController> load(std::string_view name);

} // namespace paw::animationResources
