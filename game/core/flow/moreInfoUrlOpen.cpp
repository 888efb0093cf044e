/*
 * A click hands one fixed address to the device and ignores the outcome.
 */
#include "game/core/flow/moreInfoUrlOpen.hpp"

#include "game/core/flow/WebLinks.hpp"
#include "game/core/hub/DeviceAccess.hpp"

namespace paw {

void moreInfoUrlOpen::onClickOpenUrlInfo() {
    device::openLink(webLinks::infoVideo);
}

} // namespace paw
