#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Marks that the app went to the background (or came back) at least once since launch.
class onLifecycleEvents : public engine::Component {
public:
    // Never cleared.
    static inline bool isPaused = false;

    void onApplicationPause(bool paused) override;
};

} // namespace paw
