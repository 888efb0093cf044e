/*
 * Runs a timer while the loading window is open and reveals the window's first child when the time
 * is up. Opening hides that child and restarts the timer, closing cancels it, and skipping cancels
 * the ad request before hiding the parent object.
 */
#include "game/ads/offers/safetyAds.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/ads/networks/AdsNetwork.hpp"
#include "game/ads/listeners/AdsNetworkListener.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

#include <string>

namespace paw {

namespace {
constexpr std::string_view kLongTime = "showLongTimeWindow";
} // namespace

void safetyAds::onEnable() {
    showFirstChild(false);
    // Cancelled before it is set again, so one timer at most is pending under this name.
    cancelInvoke(std::string(kLongTime));
    invoke(std::string(kLongTime), longTime, [this] { showLongTimeWindow(); });
}

void safetyAds::onDisable() {
    // A window closed before the time is up starts counting again when it opens next.
    cancelInvoke(std::string(kLongTime));
}

void safetyAds::showFirstChild(bool shown) {
    if (transform().childCount() > 0) transform().getChild(0)->gameObject().setActive(shown);
}

void safetyAds::showLongTimeWindow() {
    showFirstChild(true);
}

void safetyAds::onSkipLoadingAd() {
    if (AdsNetwork::instance) AdsNetwork::instance->cancelAddShow();
    // During the dog tutorial the listener is also told of the skip; it is looked up by object
    // name, and a missing object or component just skips this step.
    if (DogPlayLogic::tutorialRunning)
        if (engine::GameObject* holder = world().find(AdsNetworkListener::objectName))
            if (auto* listener = holder->getComponent<AdsNetworkListener>())
                listener->onSnackTutAdErrorSkip();
    if (engine::Transform* parent = transform().parent()) parent->gameObject().setActive(false);
}

} // namespace paw
