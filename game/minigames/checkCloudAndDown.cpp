/*
 * Polls the version flag every update and acts on it once per enabling, with onceDo as the latch.
 */
#include "game/minigames/checkCloudAndDown.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/minigames/donwloadPuzzle.hpp"

namespace paw {

void checkCloudAndDown::onEnable() {
    onceDo = false;
}

void checkCloudAndDown::update() {
    if (onceDo || !CloudGet::retrivedPuzzleVersion) return;
    onceDo = true;
    // Drops a call left from an earlier enabling, so two cannot be pending.
    cancelInvoke("doOnOK");
    invoke("doOnOK", downloadDelay, [this] { doOnOK(); });
}

void checkCloudAndDown::doOnOK() {
    if (downloadPuzzle) downloadPuzzle->setEnabled(true);
}

} // namespace paw
