#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

// The loading word of the vehicle game on its object's text, which comes in after `delay` seconds
// (In) or at once (Out).
class walkLoadingTxt : public engine::Component {
public:
    bool In = false;
    bool Out = false;
    float delay = 0;

    void start() override;

    void startAnimation();

private:
    engine::Ref<engine::Animator> animator_;
};

} // namespace paw
