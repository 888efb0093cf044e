#include "game/vehicle/RealWalkLogic.hpp"

#include "game/cloud/SocialAspectLogic.hpp"

namespace paw {

void RealWalkLogic::endPartyTimeRanOut() {
    partyActive = false;
    if (SocialAspectLogic::instance) SocialAspectLogic::instance->endWalkPartyOnTimeLimit();
}

} // namespace paw
