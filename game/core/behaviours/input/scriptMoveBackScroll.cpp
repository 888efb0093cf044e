/*
 * Limits the panel's local x to an upper bound on call, keeping y and z.
 */
#include "game/core/behaviours/input/scriptMoveBackScroll.hpp"

#include "engine/ui/RectTransform.hpp"

namespace paw {

namespace {
constexpr float rightmost = 175;
} // namespace

void scriptMoveBackScroll::moveBack() {
    if (!recty) return;
    const engine::Vector3 at = recty->localPosition();
    // An x of 200 goes back to 175, while 175 or less stays put.
    if (at.x > rightmost) recty->setLocalPosition({rightmost, at.y, at.z});
}

} // namespace paw
