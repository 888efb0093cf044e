#include "engine/math/Random.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/rewards/RewardKeys.hpp"
#include "platform/device/Clock.hpp"

#include <array>

namespace paw {

namespace {
constexpr std::int64_t kDailyRewardPeriodMs = 86'400'000;
// What the daily bonus gets in place of the jigsaw's task when no picture can be played.
constexpr int kNoPuzzleTask = -5;
} // namespace

int ReturnInfo::getPuzzleBonusDailyExtraSafety() {
    if (puzzleUnfinished() && showPuzzleCheckA()) return puzzleBonusTask;
    removePuzzleFromList();
    return kNoPuzzleTask;
}

bool ReturnInfo::isDailyRewardReadyToClaim() {
    return device::clock().utcMilliseconds() - E3getLong(keys::retentionRewardClaimedUnixTime) >=
           kDailyRewardPeriodMs;
}

bool ReturnInfo::hasCompletedThisDay() const {
    // Never saved reads as no day at all, not the first of January.
    return E3getInt(keys::forBreed(keys::daySavedNewLevel, getBreed), -1) == device::clock().localDayOfYear();
}

int ReturnInfo::returnRandomDailyStringListInt() {
    if (dailyActivitesNew.empty()) return 1;
    static constexpr std::array<std::string_view, 6> numbered{"Food",    "Water", "Health",
                                                              "Hygiene", "Fun",   "Energy"};
    const std::string& pick = dailyActivitesNew[static_cast<size_t>(
        engine::Random::range(0, static_cast<int>(dailyActivitesNew.size())))];
    for (size_t i = 0; i < numbered.size(); ++i)
        if (pick == numbered[i]) return static_cast<int>(i) + 1;
    return 1;
}

} // namespace paw
