/*
 * Picks a profile page from the breed id held in ReturnInfo at the moment of the click and has the
 * device open it.
 */
#include "game/cloud/pages/instagramLinkPet.hpp"

#include "game/core/flow/WebLinks.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <string>

namespace paw {

std::string_view instagramLinkPet::pageOf(std::string_view breed) {
    return breed == "shibainu" ? webLinks::secondBreedPage : webLinks::firstBreedPage;
}

void instagramLinkPet::openLinkOnCLick() {
    const std::string breed = ReturnInfo::getBreed;
    device::openLink(pageOf(breed));
}

} // namespace paw
