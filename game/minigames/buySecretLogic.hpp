#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The secrets map's buy window.
class buySecretLogic : public engine::Component {
public:
    // The node the window buys or tries.
    // TODO(minigames): not built yet
    static inline int selectedNode = 0;
};

} // namespace paw
