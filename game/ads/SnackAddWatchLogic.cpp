#include "game/ads/SnackAddWatchLogic.hpp"

#include "game/ads/AdsNetworkListener.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw {

// TODO(ads): not built yet
void SnackAddWatchLogic::setAddWindowLogic(int form) {
    windowOpened = form;
    if (window) window->setActive(true);
}

// TODO(ads): not built yet
void SnackAddWatchLogic::onYesButtonClick() {
    if (window) window->setActive(false);
    if (listener) listener->onSnackAdEnded(false);
}

// TODO(ads): not built yet
void SnackAddWatchLogic::afterCloseRewardedVideo() {
    if (dogVideoLogic) dogVideoLogic->giveSnackDelayed();
}

} // namespace paw
