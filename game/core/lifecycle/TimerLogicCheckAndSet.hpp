#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Asks for the server time and frees every flower when their period has passed by it.
class TimerLogicCheckAndSet : public engine::Component {
public:
    void onEnable() override;
    void lateUpdate() override;
};

} // namespace paw
