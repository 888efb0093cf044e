/*
 * Shows the progress object at start, at most once, when a download has already been called.
 */
#include "game/pet/breed/checkIfDownloading.hpp"

#include "game/pet/breed/DownloadLogic.hpp"

namespace paw {

void checkIfDownloading::start() {
    if (doOnce || !DownloadLogic::calledDownload) return;
    doOnce = true;
    if (downloadProgress) downloadProgress->setActive(true);
}

} // namespace paw
