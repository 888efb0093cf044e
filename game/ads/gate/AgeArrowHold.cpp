#include "game/ads/gate/AgeArrowHold.hpp"

#include "game/ads/gate/AgeSetCodeLerp.hpp"

namespace paw {

void AgeArrowHold::onPointerDown(const engine::PointerEvent&) {
    if (!picker) return;
    if (stepsUp)
        picker->onPointerDownRight();
    else
        picker->onPointerDownLeft();
}

void AgeArrowHold::onPointerUp(const engine::PointerEvent&) {
    if (picker) picker->onPointerUpCancelRepeat();
}

// A touch the system takes away never gets its release: the repeat must stop all the same.
void AgeArrowHold::onPointerCancel(const engine::PointerEvent&) {
    if (picker) picker->onPointerUpCancelRepeat();
}

} // namespace paw
