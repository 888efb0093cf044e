#pragma once

#include "engine/objects/Component.hpp"

namespace paw::engine {
struct Touch;
}

namespace paw {

// Swipe up to jump: a finger that goes up by more than a tenth of the screen's height, and not
// left by as much, asks the vehicle to jump.
class SwipeDetector : public engine::Component {
public:
    float movedX = 0;
    float movedY = 0;
    float downX = 0;
    float downY = 0;
    float thiFaGo = 0; // the swipe distance in pixels

    void start() override;
    void update() override;
    void timerForSwiper();

private:
    void follow(const engine::Touch& touch);
    void jumpTest();
};

} // namespace paw
