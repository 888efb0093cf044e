/*
 * Switches the light effect and the light switch together, through one helper, so that the two do
 * not get out of step.
 */
#include "game/care/sleep/BedroomHandle.hpp"

#include "engine/objects/GameObject.hpp"

namespace paw {

void BedroomHandle::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("LightEffect_NOFF", LightEffect_NOFF);
    needs.need("LightSwitch_NOFF", LightSwitch_NOFF);
}

void BedroomHandle::setShown(bool shown) {
    LightEffect_NOFF->setActive(shown);
    LightSwitch_NOFF->setActive(shown);
}

} // namespace paw
