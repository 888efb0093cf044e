/*
 * Each enable reaches into the linked repeater, cancelling its pending plays and stopping its
 * source.
 */
#include "game/core/behaviours/sound/onAwakeCancelRepeatSfx.hpp"

#include "game/core/behaviours/sound/repeatSfx.hpp"

namespace paw {

void onAwakeCancelRepeatSfx::onEnable() {
    if (repeatSfx) repeatSfx->stopInvokeAndSfx();
}

} // namespace paw
