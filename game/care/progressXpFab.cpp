#include "game/care/progressXpFab.hpp"

#include "engine/Transform.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

void progressXpFab::addToProgress(int xpAmount, float scale) {
    transform().setLocalScale({scale, scale, 1});
    // The gain is the player's: it is saved at once, whatever the panel shows.
    if (ReturnInfo* hub = ReturnInfo::Instance())
        ReturnInfo::E3saveInt(keys::forBreed(keys::currentxp, ReturnInfo::getBreed),
                              hub->getCurrentXpInt() + xpAmount);
}

void progressXpFab::setObjectParent(engine::GameObject& CameraObject, engine::Vector3 position) {
    transform().setParent(&CameraObject.transform(), false);
    transform().setLocalPosition(position);
}

} // namespace paw
