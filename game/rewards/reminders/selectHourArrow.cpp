/*
 * Forwards touches to the selector, with the later flag choosing the direction. Release and cancel
 * both stop the repeat, or a lost touch would leave it stepping.
 */
#include "game/rewards/reminders/selectHourArrow.hpp"

#include "game/rewards/reminders/selectHourLerp.hpp"

namespace paw {

void selectHourArrow::onPointerDown(const engine::PointerEvent&) {
    if (!selector) return;
    if (later)
        selector->onPointerDownRight();
    else
        selector->onPointerDownLeft();
}

void selectHourArrow::onPointerUp(const engine::PointerEvent&) {
    if (selector) selector->onPointerUpCancelRepeat();
}

void selectHourArrow::onPointerCancel(const engine::PointerEvent&) {
    if (selector) selector->onPointerUpCancelRepeat();
}

} // namespace paw
