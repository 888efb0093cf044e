#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"

namespace paw {

// An object dragged by the point where it was grabbed.
class moveDragWithInitialStart : public engine::Component {
public:
    float startPosX = 0;
    float startPosY = 0;
    bool isBeingHeld = false;
    engine::Vector3 mousePos; // the last touch world point

    void update() override;
    void onMouseDown() override;
    void onMouseUp() override { isBeingHeld = false; }
};

} // namespace paw
