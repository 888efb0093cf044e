/*
 * The two handlers work as a pair: the end call resumes the video and drops the cover, but leaves
 * showSkipAdd inactive. Both scene objects may be unset, while dogPlayLogicS is used unchecked and
 * so is declared as required.
 */
#include "game/ads/networks/handleAdsiOS.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw {

void handleAdsiOS::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("dogPlayLogicS", dogPlayLogicS);
}

void handleAdsiOS::handleOnAdStart() {
    if (loadingAdd_NOFF) loadingAdd_NOFF->setActive(true);
    if (showSkipAdd) showSkipAdd->setActive(false);
    dogPlayLogicS->pauseVideoPlayForAdds();
}

void handleAdsiOS::handleOnAdEnd() {
    dogPlayLogicS->resumeVideoPlayForAdds();
    if (loadingAdd_NOFF) loadingAdd_NOFF->setActive(false);
}

} // namespace paw
