#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class zaruDailyLogic;

// Beside the owl's daily button: once per enabling it passes a failed clock request to the owl.
class listenerErrorClockyScript : public engine::Component {
public:
    engine::Ref<zaruDailyLogic> zaruDailyLogicS; // set in the scene
    bool armed = false;

    void onEnable() override { armed = true; }
    void lateUpdate() override;
};

} // namespace paw
