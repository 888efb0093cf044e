#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The Quibbo game's menu, on "CanvasUI".
class ManuUIlogic : public engine::Component {
public:
    // TODO(arena): not built yet
    void goBackHome() {}
};

} // namespace paw
