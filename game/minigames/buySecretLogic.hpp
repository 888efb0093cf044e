#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"

namespace paw {

// The secrets map's buy window.
class buySecretLogic : public engine::Component {
public:
    // The node the window buys or tries.
    // TODO(minigames): not built yet
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        int selectedNode = 0;
    };
    static inline engine::StateField<&PerGame::selectedNode> selectedNode;
};

} // namespace paw
