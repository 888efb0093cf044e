#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// Both wait lines of the vehicle game while an ad loads.
class translateLoadingAddWalk : public engine::Component {
public:
    engine::Ref<engine::Text> pleaseWaitText; // set in the scene
    engine::Ref<engine::Text> fewSecondsText; // set in the scene

    void start() override;
};

} // namespace paw
