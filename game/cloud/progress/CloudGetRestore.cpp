// The restore of the cloud copy on a computer that has not restored before. The node is read once
// and checked whole; then everything lands in one save batch, so a kill or a member that does not
// parse never leaves a half-restored save.
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/progress/ProgressRestore.hpp"
#include "game/cloud/progress/SaveProgress.hpp"

#include "engine/objects/Ref.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveBatch.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace paw {

namespace {

constexpr float kRestoreFinishDelay = 3.0f;
constexpr int kRestoreStarted = 11;
constexpr int kRestoreFinished = 33;
constexpr int kStarsPerLevel = 3;
constexpr int kReadFailed = 2;
constexpr std::string_view kMaxLevelMatchyRestored = "maxLevelMatchyRestored";
constexpr std::string_view kDelayedSuccess = "delayedSendSuccessRestore";

std::string numbered(std::string_view base, int i) {
    return std::string(base) + std::to_string(i);
}

} // namespace

// Reads the player's whole node and leaves the rest to onProgressRead. Both status values are set
// before the read starts, so the outcome of an earlier attempt is not taken for this one's.
void CloudGet::restoreProgressFromServer(const std::string& userId) {
    restoreSuccess = kRestoreStarted;
    signInSucces = 0;
    device::cloud().read(
        platform::Cloud::Database::Main, userId,
        [self = engine::Ref<CloudGet>(this)](platform::CloudResult result, cloud::Snapshot node) {
            if (self) self->onProgressRead(result, node);
        });
}

// Decides between three endings. A failed read or a node that does not pass the check sets
// signInSucces to kReadFailed, and nothing is saved. A missing node is a success with nothing to
// apply. A checked node is applied, and both successes then report through the same delayed call.
void CloudGet::onProgressRead(const platform::CloudResult& result, const cloud::Snapshot& node) {
    if (!result.ok()) {
        spdlog::warn("CloudGet.restoreProgressFromServer: the cloud copy could not be read ({})",
                     result.error);
        signInSucces = kReadFailed;
        return;
    }
    if (!node.exists()) {
        invoke(std::string(kDelayedSuccess), kRestoreFinishDelay, [] { delayedSendSuccessRestore(); });
        return;
    }
    const std::optional<ProgressRestore> restore = ProgressRestore::check(node);
    if (!restore) {
        signInSucces = kReadFailed;
        return;
    }
    applyRestore(*restore);
    invoke(std::string(kDelayedSuccess), kRestoreFinishDelay, [] { delayedSendSuccessRestore(); });
}

// Applies the members the check found; one that is absent leaves the local value as it is. The hub
// and the achievements service may be missing, and then only the parts that need them are left
// out.
void CloudGet::applyRestore(const ProgressRestore& r) {
    auto& save = device::saveFile();
    {
        // The batch lives as long as this inner block, so it has ended before the signed-in
        // preference is set further down. Keep new restored values inside the block, or they will
        // not land together with the others.
        platform::SaveBatch batch(save);
        // XP never goes down through a restore, as coins do not.
        if (r.progress01) saveIntProgressToLocal(*r.progress01, "progress01");
        if (r.progress02) saveIntProgressToLocal(*r.progress02, "progress02");
        if (r.levelMatchy) {
            // The key decides what else happens: under maxLevelMatchyKey, saveIntArrayToLocal also
            // fills in the stars of the levels reached.
            saveIntArrayToLocal(*r.levelMatchy, SaveProgress::maxLevelMatchyKey);
            saveIntArrayToLocal(*r.levelMatchy, kMaxLevelMatchyRestored);
        }
        if (r.coins) saveIntArrayToLocal(*r.coins, keys::coins);
        if (r.levelWalk) saveIntArrayToLocal(*r.levelWalk, keys::walkMaxLevel);
        if (r.skateInt) saveIntArrayToLocalExtraDescriptor(*r.skateInt, keys::vehicleState);
        if (r.skateLevelInt) saveIntArrayToLocalExtraDescriptor(*r.skateLevelInt, keys::vehicleLevel);
        if (r.itemCoins)
            saveIntArrayToLocalExtraDescriptor(*r.itemCoins,
                                               [](int i) { return numbered(keys::coinItem, i); });
        if (r.itemSecrets)
            saveIntArrayToLocalExtraDescriptor(*r.itemSecrets,
                                               [](int i) { return numbered(keys::secretA, i); });
        if (r.achivements) {
            if (AchievementsLogic::instance)
                AchievementsLogic::instance->saveArrayToDictAchivements(*r.achivements);
            else
                spdlog::error(
                    "CloudGet.restoreProgressFromServer: no achievements service; they are not restored");
        }
        for (const auto& [id, name] : r.friends)
            saveFriendID(id, name);
        if (r.flowers) ReturnInfo::saveArrayIntToListFlowerRestore(*r.flowers);
        if (r.butNumber) ReturnInfo::saveArrayIntToDictionaryButsRestore(*r.butNumber);
        ReturnInfo::E3saveInt(keys::firstHarvest, 1);
        const std::string userId = ReturnInfo::E3getString(userIdKey);
        // The listener is set up for one user's node, so it is skipped when no user id is saved.
        if (!userId.empty()) onDatabaseChangeListenerGiftsFriends(userId);
        ReturnInfo* hub = ReturnInfo::Instance();
        if (r.itemStock && hub) hub->saveArrayIntItemsRestore(*r.itemStock);
        // Stores one list of arena marks with a key for each position: the base followed by 0, 1,
        // 2 and so on. A list that is absent writes nothing.
        auto arena = [](const std::optional<IntArray>& marks, std::string_view base) {
            if (marks)
                saveIntArrayToLocalExtraDescriptor(*marks, [base](int i) { return numbered(base, i); });
        };
        arena(r.QuibboGameBodyArray, SaveProgress::arenaBodyBase);
        arena(r.QuibboGameMouthArray, SaveProgress::arenaMouthBase);
        arena(r.QuibboGameEyesArray, SaveProgress::arenaEyesBase);
        if (r.playerScoreQuibbo) savefloatToLocal(*r.playerScoreQuibbo, SaveProgress::arenaScoreKey);
        // The garden and stock lists, "SignedIn" and "restored" land with the rest.
        if (hub)
            hub->saveListForRestore();
        else
            spdlog::error(
                "CloudGet.restoreProgressFromServer: no hub; the garden and stock lists are not saved");
    }
    auto& prefs = device::preferences();
    prefs.setInt(signedInPreference, 1);
    prefs.save();
}

// Until this runs, kRestoreFinishDelay after the data was applied, restoreSuccess stays at
// kRestoreStarted, so code that watches it sees the restore as still going on.
void CloudGet::delayedSendSuccessRestore() {
    restoreSuccess = kRestoreFinished;
}

// Maps a cloud node name to the local XP key; any name but "progress01" means the second breed.
// The higher value stays: 80 from the cloud against 120 here keeps 120.
void CloudGet::saveIntProgressToLocal(int value, std::string_view key) {
    const std::string_view local = key == "progress01" ? SaveProgress::firstXpKey : SaveProgress::secondXpKey;
    ReturnInfo::E3saveInt(local, std::max(value, ReturnInfo::E3getInt(local, 0)));
}

// All values of the list go to the one key, so for most keys the last value is what remains. Coins
// are different, as only a higher amount is written: 50 here and a list of 40 and 70 ends at 70.
void CloudGet::saveIntArrayToLocal(const IntArray& values, std::string_view key) {
    for (const int v : values) {
        if (key == keys::coins) {
            if (ReturnInfo::E3getInt(keys::coins, 0) < v) ReturnInfo::E3saveInt(keys::coins, v);
            continue;
        }
        ReturnInfo::E3saveInt(key, v);
        if (key != SaveProgress::maxLevelMatchyKey) continue;
        if (v > mostStarredLevels)
            spdlog::error("CloudGet.saveIntArrayToLocal: level {} is past the last level; stars stop at {}",
                          v, mostStarredLevels);
        // Star keys count levels from 0, so a value of 3 gives full stars to levels 0, 1 and 2.
        // The bound keeps a huge number from the cloud from writing star keys past
        // mostStarredLevels, and a value of zero or less writes none.
        for (int level = 0; level < std::min(v, mostStarredLevels); ++level)
            SaveLevelStarsCount(level, kStarsPerLevel);
    }
}

// The position in the list is the number of the item, so the order in the cloud must match the
// local numbering: the third value goes to the key that keyOf makes from 2. Values replace the
// local ones even when lower, and items past the end of the list are not touched.
void CloudGet::saveIntArrayToLocalExtraDescriptor(const IntArray& values,
                                                  const std::function<std::string(int)>& keyOf) {
    for (size_t i = 0; i < values.size(); ++i)
        ReturnInfo::E3saveInt(keyOf(static_cast<int>(i)), values[i]);
}

void CloudGet::savefloatToLocal(float value, std::string_view key) {
    ReturnInfo::E3saveFloat(key, value);
}

// Takes its key from GetLevelKey, so the star count for level 4 is stored under
// "Level.004.StarsCount"; code that reads stars has to build the key the same way.
void CloudGet::SaveLevelStarsCount(int level, int stars) {
    ReturnInfo::E3saveInt(GetLevelKey(level), stars);
}

} // namespace paw
