/*
 * Starts the countdown only when disableObjectWithDelay is called, not when the object is enabled.
 */
#include "game/core/behaviours/objects/delays/scriptDisableObjectCall.hpp"

namespace paw {

void scriptDisableObjectCall::disableObjectWithDelay() {
    invoke("disableObject", delay, [this] { disableObject(); });
}

} // namespace paw
