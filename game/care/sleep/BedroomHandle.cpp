#include "game/care/sleep/BedroomHandle.hpp"

#include "engine/objects/GameObject.hpp"

namespace paw {

void BedroomHandle::setShown(bool shown) {
    if (LightEffect_NOFF) LightEffect_NOFF->setActive(shown);
    if (LightSwitch_NOFF) LightSwitch_NOFF->setActive(shown);
}

} // namespace paw
