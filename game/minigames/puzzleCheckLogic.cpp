/*
 * Decides when the puzzle button appears. The entries that show it first check that a puzzle is on
 * offer, then reach activatePuzzle at once or after a delay. That method looks for the picture
 * itself, since the file may vanish while a delay runs.
 */
#include "game/minigames/puzzleCheckLogic.hpp"

#include "game/core/hub/PuzzleKeys.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

#include <filesystem>

namespace paw {

bool puzzleCheckLogic::canShow() {
    return ReturnInfo::puzzleUnfinished() && ReturnInfo::showPuzzleCheckA();
}

float puzzleCheckLogic::welcomeDelay() const {
    return dogPlayLogicS ? dogPlayLogicS->getWelcomeStartDelay() : 0;
}

void puzzleCheckLogic::activateLater(float delay) {
    invoke("activatePuzzle", delay, [this] { activatePuzzle(); });
}

void puzzleCheckLogic::start() {
    // A welcome delay of 3 shows the button after 3.5; without dogPlayLogicS only the 0.5 remains.
    if (canShow()) activateLater(welcomeDelay() + firstFrameExtraDelay);
}

void puzzleCheckLogic::showPuzzleIfCanNoDelay() {
    if (canShow()) activatePuzzle();
}

void puzzleCheckLogic::kidModeHidePuzzle() {
    if (puzzleGameNOFF) puzzleGameNOFF->setActive(false);
}

void puzzleCheckLogic::showAfterKidLogicPuzzle() {
    // The file is tested before the wait, so a picture already missing here does not reach the
    // download reset in activatePuzzle.
    if (canShow() && fileExistsPOT()) activateLater(laterDelay);
}

void puzzleCheckLogic::activatePuzzle() {
    if (fileExistsPOT()) {
        if (puzzleGameNOFF) puzzleGameNOFF->setActive(true);
        if (puzzleGameNewNOFF) puzzleGameNewNOFF->setActive(isNewVersion());
        return;
    }
    // The picture went missing: the next day's check downloads it again.
    const std::string downloaded = keys::puzzleDownload(ReturnInfo::puzzleGameGetValuesInt("version"));
    // The mark belongs to one puzzle version; a value other than 1 is left alone.
    if (ReturnInfo::E3getInt(downloaded, 0) == 1) ReturnInfo::E3saveInt(downloaded, 0);
}

bool puzzleCheckLogic::fileExistsPOT() const {
    const std::string path = ReturnInfo::E3getString(keys::puzzleImage);
    std::error_code ec;
    // With the error code passed in, a failed lookup counts as a missing picture instead of
    // throwing.
    return !path.empty() && std::filesystem::exists(path, ec);
}

bool puzzleCheckLogic::isNewVersion() const {
    return ReturnInfo::puzzleIsNewVersion();
}

} // namespace paw
