/*
 * Supplies the two steps SignInScreen leaves open: where the offline notice appears and how the
 * scene reloads after a restore.
 */
#include "game/cloud/screens/signInLogicSettings.hpp"

#include "engine/objects/World.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

namespace {
constexpr float kReloadAfterRestore = 0.2f;
} // namespace

void signInLogicSettings::showNoInternet() {
    if (noInternet)
        noInternet->setActive(true);
    else if (ReturnInfo* hub = ReturnInfo::Instance())
        hub->noInternetShow();
}

void signInLogicSettings::onRestoreFinished() {
    // The restored lists are saved before the scene goes.
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveListForRestore();
    // The active scene is looked up when the delay ends, so the one loaded again is the one active
    // at that moment.
    invoke("reloadScene", kReloadAfterRestore, [this] {
        engine::World& w = world();
        w.loadScene(w.sceneIndex(w.activeSceneName()));
    });
}

} // namespace paw
