#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"

namespace paw {

// A sprite held at its top-left corner under the finger while pressed.
class moveDrag : public engine::Component {
public:
    float OffsetX = 0;
    float OffsetY = 0;
    bool isBeingHeld = false;
    engine::Vector3 mousePos; // the last touch world point

    void start() override;
    void update() override;
    void onMouseDown() override;
    void onMouseUp() override { isBeingHeld = false; }
};

} // namespace paw
