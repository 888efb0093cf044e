/*
 * Tracks the hub puzzle in the save file: its current version, which difficulties are finished,
 * whether the reward was claimed, and the coins for each difficulty. The claim, finished and
 * download keys are built from the current version, so a change of version moves these reads to
 * other keys and nothing has to be cleared. The show and progress checks are worked out from those
 * flags on each call.
 */
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/PuzzleKeys.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <algorithm>

namespace paw {

namespace {
constexpr int kDifficulties = 3;
constexpr int kCoinsEasy = 25;
constexpr int kCoinsNormal = 35;
constexpr int kCoinsHeavy = 50;

int version() {
    return ReturnInfo::E3getInt(keys::puzzleVersion, 0);
}

int finishedCount() {
    int finished = 0;
    for (int c = 0; c < kDifficulties; ++c)
        finished += ReturnInfo::puzzleGameVersionFinishedGET(c) ? 1 : 0;
    return finished;
}
} // namespace

int ReturnInfo::puzzleGameGetValuesInt(std::string_view getValue) {
    if (getValue == "version") return version();
    if (getValue == "claimReward") return E3getInt(keys::puzzleReward(version()), 0);
    if (getValue == "newVersion") return E3getInt(keys::newVersion, 0);
    return 0;
}

// Only "claimReward" can be written this way; any other name is dropped without a save.
void ReturnInfo::puzzleGameSetValuesInt(std::string_view value, int valueInt) {
    if (value == "claimReward") E3saveInt(keys::puzzleReward(version()), valueInt);
}

std::string ReturnInfo::puzzleGameGetValuesString(std::string_view getValue) {
    if (getValue == "puzzleUrl") return E3getString(keys::puzzleUrl);
    return "null";
}

bool ReturnInfo::puzzleGameVersionFinishedGET(int complexity) {
    return E3getInt(keys::puzzleRewardMode(version(), complexity), 0) == 1;
}

bool ReturnInfo::puzzleGameVersionFinished(int complexity) {
    return puzzleGameVersionFinishedGET(complexity);
}

void ReturnInfo::puzzleGameVersionFinishedSAVE(int complexity) {
    E3saveInt(keys::puzzleRewardMode(version(), complexity), 1);
}

bool ReturnInfo::puzzleGameVersionRewardClaimed() {
    return puzzleGameGetValuesInt("claimReward") == 1;
}

// Difficulty 0 gives 25 coins, 1 gives 35 and 2 gives 50. A number outside 0 to 2 falls to the
// default and gives 25.
int ReturnInfo::getPuzzleReward(int complexity) {
    switch (complexity) {
    case 1:
        return kCoinsNormal;
    case 2:
        return kCoinsHeavy;
    default:
        return kCoinsEasy;
    }
}

bool ReturnInfo::showPuzzleCheckA() {
    const int v = version();
    return device::preferences().getInt(keys::tutDoneN) == 1 && v > 0 &&
           E3getInt(keys::puzzleDownload(v), 0) == 1;
}

bool ReturnInfo::puzzleUnfinished() {
    return finishedCount() < kDifficulties;
}

// With one of three difficulties finished this is already false, while puzzleUnfinished stays true
// until the third is done.
bool ReturnInfo::puzzleIsNewVersion() {
    return finishedCount() == 0;
}

void ReturnInfo::removePuzzleFromList() {
    const auto at = std::ranges::find(dailyBonusHolderOneDay, puzzleBonusTask);
    // Erasing at end() is undefined, so a list without the task leaves here, and without a
    // needless save.
    if (at == dailyBonusHolderOneDay.end()) return;
    dailyBonusHolderOneDay.erase(at);
    saveListDailyBonusHolderOneDay();
}

} // namespace paw
