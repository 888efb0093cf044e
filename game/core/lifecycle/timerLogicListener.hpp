#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class timerLogic;

// Waits for the next server time, hands it to the timer once and switches itself off.
class timerLogicListener : public engine::Component {
public:
    engine::Ref<timerLogic> timerLogicS;

    void lateUpdate() override;
};

} // namespace paw
