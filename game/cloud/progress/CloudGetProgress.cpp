// The progress upload: the throttle, the record at {uid}/SaveData, the two XP nodes, the snack mark
// and the leaderboards. The throttle's record moves only after a write that succeeded, so a failed
// upload is tried again at the next resume.
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/progress/SaveProgress.hpp"

#include "engine/objects/Ref.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <spdlog/spdlog.h>

#include <memory>

namespace paw {

namespace {

using Database = platform::Cloud::Database;

// Preferences with the values of the last successful upload; checkShouldSaveToServer measures the
// current ones against them.
constexpr std::string_view kProgress01Server = "progress01Server";
constexpr std::string_view kProgress02Server = "progress02Server";
constexpr std::string_view kCoinsServer = "coinsServer";
// A breed's XP may grow this much before it is worth an upload.
constexpr int kXpSlack = 10;
// The first board takes the first breed's XP and the second board the second breed's, in the
// reports and in the display alike.
constexpr int kFirstBoard = 1, kSecondBoard = 2;

int firstXp() {
    return ReturnInfo::E3getInt(SaveProgress::firstXpKey, 0);
}
int secondXp() {
    return ReturnInfo::E3getInt(SaveProgress::secondXpKey, 0);
}
int coins() {
    return ReturnInfo::E3getInt(keys::coins, 0);
}

// XP stored in the cloud under one node. A missing node, or one that is not a whole 32-bit
// integer, counts as 0, so local XP above zero will replace it. The quotes come off first because
// the nodes are written as text.
std::int32_t serverXp(const cloud::Snapshot& general, std::string_view node) {
    const cloud::Snapshot value = general.child(node);
    if (!value.exists()) return 0;
    return CloudGet::convertJsonToIntWithoutBrackets(CloudGet::removeQoutationMarks(value.rawJson()))
        .value_or(0);
}

} // namespace

// Says whether enough has changed for an upload. With 100 on record, 110 XP is still within the
// slack (100 + 10 >= 110) and 111 is not. Coins have no slack and are compared for equality,
// because spending them matters as much as earning them.
bool CloudGet::checkShouldSaveToServer() {
    auto& prefs = device::preferences();
    if (prefs.getInt(kProgress01Server, 0) + kXpSlack >= firstXp() &&
        prefs.getInt(kProgress02Server, 0) + kXpSlack >= secondXp() &&
        coins() == prefs.getInt(kCoinsServer, 0) && !saveNow)
        return false;
    // The check uses up saveNow, so a second call goes by the numbers alone.
    saveNow = false;
    return true;
}

// Starts two uploads that do not wait for each other: the XP nodes, which are read and compared
// first, and the whole record in one write. Each moves its own part of the throttle's record, the
// coins here and the XP in saveLastSavedProgressServer2.
void CloudGet::saveProgressToCloud(const std::string& userId) {
    saveDoggoXpProgress(userId);
    const std::string record = SaveProgress::build().toJson();
    device::cloud().writeRaw(Database::Main, userId + "/SaveData", record, [](platform::CloudResult result) {
        if (!result.ok()) {
            spdlog::warn("CloudGet.saveProgressToCloud: the record did not reach the cloud ({})",
                         result.error);
            return;
        }
        saveLastSavedProgressServer1();
    });
}

// Both XP values are taken before the read and captured by copy, so the comparison and the writes
// use the same numbers even if the player earns XP while the read is under way.
void CloudGet::saveDoggoXpProgress(const std::string& userId) {
    const int first = firstXp();
    const int second = secondXp();
    device::cloud().read(
        Database::Main, userId + "/GeneralData",
        [userId, first, second](platform::CloudResult result, cloud::Snapshot general) {
            if (!result.ok()) {
                spdlog::warn("CloudGet.saveDoggoXpProgress: the XP nodes could not be read ({})",
                             result.error);
                return;
            }
            // A player new to the cloud has no node yet: both XP values are written.
            const bool writeFirst = serverXp(general, "progress01") < first;
            // The comparison is strict, so a computer that is behind never lowers the cloud's XP:
            // 250 here against 300 there writes nothing, 320 against 300 is written.
            const bool writeSecond = serverXp(general, "progress02") < second;
            // The record moves once every write started here succeeded.
            auto pending = std::make_shared<int>(int{writeFirst} + int{writeSecond});
            // Shared pointers, because each write gets its own copy of done and all copies must
            // count on the same two variables.
            auto failed = std::make_shared<bool>(false);
            auto done = [pending, failed](platform::CloudResult r) {
                if (!r.ok()) {
                    *failed = true;
                    spdlog::warn("CloudGet.saveDoggoXpProgress: an XP node did not reach the cloud ({})",
                                 r.error);
                }
                // With two writes the count starts at 2, and whichever answer comes last brings it
                // to 0. One failure is enough to keep the XP record where it was.
                if (--*pending == 0 && !*failed) saveLastSavedProgressServer2();
            };
            if (writeFirst) saveDoggoXpProgressP01(userId, first, done);
            if (writeSecond) saveDoggoXpProgressP02(userId, second, done);
        });
}

// The number is sent as text, which the database renders in double quotes; serverXp relies on
// removeQoutationMarks to read it back.
void CloudGet::saveDoggoXpProgressP01(const std::string& userId, int value, platform::Cloud::Done done) {
    device::cloud().write(Database::Main, userId + "/GeneralData/progress01", std::to_string(value),
                          std::move(done));
}

void CloudGet::saveDoggoXpProgressP02(const std::string& userId, int value, platform::Cloud::Done done) {
    device::cloud().write(Database::Main, userId + "/GeneralData/progress02", std::to_string(value),
                          std::move(done));
}

// Runs only after the SaveData write succeeded. It records the coins and leaves the XP marks
// alone, since the XP nodes are written separately and may have failed.
void CloudGet::saveLastSavedProgressServer1() {
    auto& prefs = device::preferences();
    prefs.setInt(kCoinsServer, coins());
    prefs.setInt(keys::saveServer, 0);
    prefs.save();
}

void CloudGet::saveLastSavedProgressServer2() {
    auto& prefs = device::preferences();
    prefs.setInt(kProgress01Server, firstXp());
    prefs.setInt(kProgress02Server, secondXp());
    prefs.setInt(keys::saveServer, 0);
    prefs.save();
}

// An upload needs a change worth sending, a cloud and a signed-in mark of exactly 1. It goes
// through the silent login instead of calling saveProgressToCloud directly.
void CloudGet::saveProgressOnPause() {
    if (!checkShouldSaveToServer()) return;
    if (cloudAppNull || device::preferences().getInt(signedInPreference, 0) != 1) return;
    silentLoginAndSaveProgressToServerTask();
}

void CloudGet::writeSnackGiven() {
    saveSnackToDatabase(ReturnInfo::E3getString(userIdKey));
}

void CloudGet::saveSnackToDatabase(const std::string& userId) {
    if (cloudAppNull) return;
    device::cloud().write(Database::Main, userId + "/snackgiven", std::int64_t{1},
                          [](platform::CloudResult) { givenSnack = 1; });
}

// Each report carries the total XP and not a gain, so one that is lost is made up for by the next,
// and the answers can be ignored.
void CloudGet::postScoreHighScore() {
    auto& service = device::cloud().gameService();
    service.reportScore(kFirstBoard, firstXp(), [](bool) {});
    service.reportScore(kSecondBoard, secondXp(), [](bool) {});
}

void CloudGet::showLEaderboards() {
    // Every breed other than the border collie opens the second board.
    const int board = ReturnInfo::getBreed == breeds::borderCollie ? kFirstBoard : kSecondBoard;
    auto& service = device::cloud().gameService();
    if (service.isAuthenticated()) {
        service.showLeaderboard(board);
        return;
    }
    // Shown when the sign-in answers, whatever its answer.
    service.authenticate([board](bool) { device::cloud().gameService().showLeaderboard(board); });
}

} // namespace paw
