#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// An object that goes for good when it is hidden after it was shown a number of times.
class ondisableDestroyCount : public engine::Component {
public:
    int afterTimesDestroy = 0; // set in the scene
    int countEnables = 0;

    void onEnable() override { ++countEnables; }
    void onDisable() override;
};

} // namespace paw
