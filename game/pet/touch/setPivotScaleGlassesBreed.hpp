#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"

namespace paw {

// On a breed's glasses holder: the glasses' scale at the first frame, the same for either breed
// (the models are drawn at the size they sit on the head with).
class setPivotScaleGlassesBreed : public engine::Component {
public:
    static constexpr engine::Vector3 glassesScale{1, 1, 1};

    void start() override;
};

} // namespace paw
