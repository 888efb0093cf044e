#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A "loading" caption in the player's language that plays in after a delay, or out at once.
class LoadingLogic : public engine::Component {
public:
    bool In = false;  // set in the scene
    bool Out = false; // set in the scene
    float delay = 0;  // set in the scene

    void start() override;
    void startAnimation();
};

} // namespace paw
