#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The jigsaw overlay's restart glue.
class restartPuzzle : public engine::Component {
public:
    // TODO(minigames): not built yet
    void resetCam() {}
};

} // namespace paw
