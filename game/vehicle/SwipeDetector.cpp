/*
 * Turns touches into jump requests for the vehicle: update passes up to two fingers to follow,
 * which keeps one shared start point and tests each move against it.
 */
#include "game/vehicle/SwipeDetector.hpp"

#include "engine/objects/Input.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/World.hpp"
#include "game/vehicle/Player_Wheel_Motor_V2.hpp"

namespace paw {

void SwipeDetector::start() {
    thiFaGo = static_cast<float>(engine::Screen::height() / 10);
}

void SwipeDetector::update() {
    const engine::Input& input = world().input();
    // This must come before the touches are read: a finger that begins in this frame then sets
    // downY after the reset, not before it.
    if (input.getMouseButtonDown(0) || input.getMouseButtonUp(0)) movedY = downY = 0;
    // A second finger can swipe too.
    for (int i = 0; i < input.touchCount() && i < 2; ++i)
        follow(input.getTouch(i));
}

void SwipeDetector::timerForSwiper() {
    movedY = downY = 0;
}

void SwipeDetector::follow(const engine::Touch& touch) {
    if (touch.phase == engine::TouchPhase::Moved) {
        movedY = touch.position.y;
        movedX = touch.position.x;
        jumpTest();
    }
    if (touch.phase == engine::TouchPhase::Began) {
        downY = touch.position.y;
        downX = touch.position.x;
    }
}

void SwipeDetector::jumpTest() {
    // With a distance of 192 and a start at (500, 300), y must pass 492 and x must be at least
    // 308.
    if (movedY > downY + thiFaGo && movedX >= downX - thiFaGo) Player_Wheel_Motor_V2::jumpBool = true;
}

} // namespace paw
