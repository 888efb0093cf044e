#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The jigsaw overlay's loading display.
class loadingPuzzleHandle : public engine::Component {
public:
    // TODO(minigames): not built yet
    void callLoadingOut() {}
};

} // namespace paw
