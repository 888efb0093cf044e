#include "game/minigames/jigsaw/loadingPuzzleHandle.hpp"

#include "engine/objects/GameObject.hpp"

namespace paw {

void loadingPuzzleHandle::onEnable() {
    if (gameStartCanvas) gameStartCanvas->setActive(false);
}

void loadingPuzzleHandle::callLoadingOut() {
    if (loadingAnimator) loadingAnimator->setActive(false);
}

} // namespace paw
