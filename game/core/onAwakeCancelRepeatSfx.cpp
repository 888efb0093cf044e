/*
 * Stops the linked repeating sound each time this component is enabled.
 */
#include "game/core/onAwakeCancelRepeatSfx.hpp"

#include "game/core/repeatSfx.hpp"

namespace paw {

void onAwakeCancelRepeatSfx::onEnable() {
    if (repeatSfx) repeatSfx->stopInvokeAndSfx();
}

} // namespace paw
