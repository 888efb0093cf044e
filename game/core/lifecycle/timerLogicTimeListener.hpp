#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class timerLogic;

// Saves the start of a new flower period once the server time arrives.
class timerLogicTimeListener : public engine::Component {
public:
    engine::Ref<timerLogic> timerLogicS;

    void lateUpdate() override;
};

} // namespace paw
