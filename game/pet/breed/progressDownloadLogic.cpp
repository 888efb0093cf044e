/*
 * Follows a transfer through the static state of DownloadLogic. Each late update copies the
 * counters into the bar, then takes the failure flag before the finish flag. A finished archive is
 * unpacked within that same update, and success schedules onUnzipDone, which records the new breed
 * and changes the scene. Both failure paths end in onDownloadFailed, which clears calledDownload
 * so that a new attempt can begin.
 */
#include "game/pet/breed/progressDownloadLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Slider.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/breed/DownloadLogic.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace paw {

namespace {
constexpr float kFinishDelay = 1;
}

void progressDownloadLogic::start() {
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(textDownloadSet, texts.extra->donwloadprogresstext(texts.code));
    if (progressBar) progressBar->setValue(0);
}

void progressDownloadLogic::lateUpdate() {
    if (progressBar) {
        // The maximum is held at 1 or more: a total that is still 0 gives a range of 0 to 1
        // instead of an empty one.
        progressBar->setMaxValue(
            static_cast<float>(std::max<std::int64_t>(DownloadLogic::progress->progressCtotal.load(), 1)));
        progressBar->setValue(static_cast<float>(DownloadLogic::progress->progressC.load()));
    }
    // exchange reads and clears the flag in one step, so one failure is handled once and not again
    // on the next update.
    if (DownloadLogic::progress->failedDownload.exchange(false)) {
        spdlog::error("progressDownloadLogic.lateUpdate: the download failed; the current pet stays");
        onDownloadFailed();
        return;
    }
    // The flag is consumed before downloadItem is compared, so a finish for another item is
    // dropped here.
    if (DownloadLogic::progress->finishedDownload.exchange(false) && DownloadLogic::downloadItem == 1) {
        DownloadLogic::DecompressShibaInuCall();
        if (DownloadLogic::unzipStatus != 1) {
            spdlog::error(
                "progressDownloadLogic.lateUpdate: the archive could not be unpacked; the current pet stays");
            DownloadLogic::unzipStatus = 0;
            onDownloadFailed();
            return;
        }
    }
    if (DownloadLogic::unzipStatus == 1) {
        DownloadLogic::calledDownload = false;
        // Reset at once, or every update during the delay would schedule onUnzipDone again.
        DownloadLogic::unzipStatus = 0;
        DownloadLogic::deleteDownloadedZip();
        invoke("onUnzipDone", kFinishDelay, [this] { onUnzipDone(); });
    }
}

void progressDownloadLogic::onUnzipDone() {
    if (BetweenScenesSave* between = BetweenScenesSave::Instance()) between->newPetIntroShow = true;
    if (ReturnInfo* info = ReturnInfo::Instance()) {
        // The breed is recorded before the scene change is requested.
        info->setBreedDownloaded(breeds::shibaInu);
        info->setDefaultBreed(breeds::shibaInu);
    }
    if (GameManager* manager = GameManager::Instance())
        manager->goToScene(static_cast<int>(GameManager::sceneName::MainActivity));
    DownloadLogic::destroyObjectOnFinish = true;
}

// A failed transfer or a refused archive leaves the game as it was: nothing half-written stays,
// and a new press starts again.
void progressDownloadLogic::onDownloadFailed() {
    DownloadLogic::calledDownload = false;
    DownloadLogic::deleteFileAt = DownloadLogic::pathForDocumentsFile(DownloadLogic::localArchive);
    DownloadLogic::deleteDownloadedZip();
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(textDownloadSet, texts.extra->somethingWentWrongTryAgain(texts.code));
    if (retryButton) retryButton->setActive(true);
}

} // namespace paw
