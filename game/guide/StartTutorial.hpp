#pragma once

#include "engine/Component.hpp"

namespace paw {

// The first-run tutorial controller.
class StartTutorial : public engine::Component {
public:
    // TODO(guide): not built yet
    bool isTutorialActive() const { return false; }
};

} // namespace paw
