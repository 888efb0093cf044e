/*
 * A click opens the info video's link through the device layer.
 */
#include "game/core/moreInfoUrlOpen.hpp"

#include "game/core/DeviceAccess.hpp"
#include "game/core/WebLinks.hpp"

namespace paw {

void moreInfoUrlOpen::onClickOpenUrlInfo() {
    device::openLink(webLinks::infoVideo);
}

} // namespace paw
