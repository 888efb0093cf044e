#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"

namespace paw {

// Marks that the app went to the background (or came back) at least once since launch.
class onLifecycleEvents : public engine::Component {
public:
    // Never cleared.
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool isPaused = false;
    };
    static inline engine::StateField<&PerGame::isPaused> isPaused;

    void onApplicationPause(bool paused) override;
};

} // namespace paw
