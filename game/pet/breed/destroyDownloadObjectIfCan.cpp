/*
 * Flags the download object for destruction on a click, unless a download has been called.
 */
#include "game/pet/breed/destroyDownloadObjectIfCan.hpp"

#include "game/pet/breed/DownloadLogic.hpp"

namespace paw {

void destroyDownloadObjectIfCan::callOnClickDestroyDownload() {
    if (!DownloadLogic::calledDownload) DownloadLogic::destroyObjectOnFinish = true;
}

} // namespace paw
