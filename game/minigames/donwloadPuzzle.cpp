/*
 * Fetches the daily picture once per enabling and then switches its own object off. onEnable
 * either starts the transfer, gives up at once, or defers the choice to checkAgain. CloudGet
 * reports back only through its static puzzleFinishedDownload, which startDownloadPuzzle clears
 * before asking and lateUpdate polls each frame.
 */
#include "game/minigames/donwloadPuzzle.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/World.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/PuzzleKeys.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/puzzleCheckLogic.hpp"

namespace paw {

namespace {
constexpr int kSeen = 2;
constexpr int kDownloaded = 1;
} // namespace

bool donwloadPuzzle::versionDownloaded() {
    // A version with no stored entry reads as 0, so it counts as not downloaded.
    return ReturnInfo::E3getInt(keys::puzzleDownload(ReturnInfo::puzzleGameGetValuesInt("version")), 0) != 0;
}

void donwloadPuzzle::onEnable() {
    CloudGet::puzzleFinishedDownload = 0;
    firstStep = false;
    // Offline the picture is tried once a little later anyway.
    if (versionDownloaded() || !ReturnInfo::checkForInternet()) {
        invoke("checkAgain", checkAgainDelay, [this] { checkAgain(); });
    } else if (CloudGet::cloudAppNull) {
        callToDisableObject();
    } else {
        // The object has to outlive a scene change, because lateUpdate on it is what notices the
        // finished transfer.
        world().dontDestroyOnLoad(gameObject());
        startDownloadPuzzle();
    }
}

void donwloadPuzzle::checkAgain() {
    if (CloudGet::cloudAppNull || versionDownloaded()) {
        callToDisableObject();
        return;
    }
    world().dontDestroyOnLoad(gameObject());
    startDownloadPuzzle();
}

void donwloadPuzzle::startDownloadPuzzle() {
    CloudGet::puzzleFinishedDownload = 0;
    const std::string path = CloudGet::pathForDocumentsFilePuzzleJpg("pot");
    saveStringFilePath(path);
    if (CloudGet::instance)
        CloudGet::instance->downloadPuzzle(std::string(CloudGet::fileAddressPrefix) + path);
}

void donwloadPuzzle::saveStringFilePath(const std::string& path) {
    directoryPath = path;
    deleteFileAt = path;
    ReturnInfo::E3saveString(keys::puzzleImage, path);
}

void donwloadPuzzle::lateUpdate() {
    if (CloudGet::puzzleFinishedDownload != kDownloaded) return;
    // Moving the flag from 1 to 2 consumes the result, so a later lateUpdate cannot handle the
    // same download twice.
    CloudGet::puzzleFinishedDownload = kSeen;
    if (puzzleCheckLogicS) puzzleCheckLogicS->showPuzzleIfCanNoDelay();
    callToDisableObject();
}

void donwloadPuzzle::callToDisableObject() {
    setEnabled(false);
    gameObject().setActive(false);
}

} // namespace paw
