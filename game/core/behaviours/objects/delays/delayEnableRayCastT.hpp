#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// An image that starts to take touches a moment after it appears, unless that is cancelled.
class delayEnableRayCastT : public engine::Component {
public:
    void start() override;
    void enableThisButton();
    void cancelDelayEnableCameraButton() { cancelInvoke("enableThisButton"); }
};

} // namespace paw
