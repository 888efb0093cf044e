#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

// One fly of the flies event: flies in, then after a moment loops one of three flights.
class FlyLogic : public engine::Component {
public:
    static constexpr float flightAfterMin = 0.15f, flightAfterMax = 1.5f;

    int animSet = 1;
    engine::Ref<engine::Animator> animator;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
};

} // namespace paw
