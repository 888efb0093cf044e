#include "game/minigames/jigsaw/socialMediaLinkPuzzle.hpp"

#include "game/core/flow/WebLinks.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void socialMediaLinkPuzzle::openLinkOnCLick() {
    const std::string url = ReturnInfo::puzzleGameGetValuesString("puzzleUrl");
    // A link the opener refuses (not http or https) would leave the button doing nothing.
    if (url.empty() || url == "null" || !device::openLink(url)) device::openLink(webLinks::socialPage);
}

} // namespace paw
