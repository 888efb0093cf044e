// Progress moves between two data folders: A plays, signs in and uploads on a resume; B, an empty
// folder holding a copy of A's game-service account, signs in as A and restores. Once on the shared
// store folder and once against a server on loopback. (One game a process at a time.)
#include "app/DesktopCloud.hpp"
#include "app/HeadlessGame.hpp"
#include "engine/objects/World.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "platform/cloud/CoreGameService.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/device/Device.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"
#include "tests/cloud/FriendInvite.hpp"
#include "tests/support/PgCluster.hpp"
#include "tests/support/ReturningPlayer.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

namespace paw::test {
namespace {

namespace fs = std::filesystem;
// Real time, not device time: playUntil measures it on the steady clock, so a request that is
// never answered fails its step after 30 s instead of hanging the run.
constexpr auto kWaitLimit = std::chrono::seconds(30);

// Where the games keep their cloud: a store folder, or a server's address (the folder then unused).
struct Backend {
    fs::path storeFolder;
    // Empty means the shared folder; Player's constructor tests this to decide whether to replace
    // the game's cloud.
    std::string server;
};

// One running game, with blocking helpers over its callback interfaces: each helper starts a
// request and plays frames until the callback has run. Two Players must not be alive at once,
// which the scenario ensures by ending one scope before opening the next.
class Player {
public:
    Player(const fs::path& data, const Backend& backend, const std::string& name)
        : game_(config(data, backend, name)) {
        // The config has already named the store folder; with a server set, its cloud takes over
        // here, before the first scene loads, so that start-up already runs against it.
        if (!backend.server.empty()) {
            app::RunOptions options;
            options.headless = true;
            options.cloudServer = backend.server;
            game_.useCloud(app::desktopCloud(game_, options));
        }
        answerTheGate(prefs(), 30);
        passTheTutorial(prefs());
        prefs().setInt(keys::welcome, 0);
        game_.world().loadScene(sceneNames::SplashyFirstAsyncB);
        // CloudGet::instance is used without a null check later on, so construction does not
        // finish before it exists and has a cloud app. A fatal assertion cannot stand in a
        // constructor, hence the EXPECT.
        EXPECT_TRUE(playUntil([] { return CloudGet::instance && !CloudGet::cloudAppNull; }));
    }

    platform::SaveFile& save() { return *game_.device().saveFile; }
    platform::PreferenceStore& prefs() { return *game_.device().preferences; }
    platform::Cloud& cloud() { return *game_.device().cloud; }
    engine::World& world() { return game_.world(); }

    // Frames (the device clock moving with them) until `done`; the server answers in real time.
    bool playUntil(const std::function<bool()>& done) {
        // The condition is tested before the deadline, so one that already holds returns true
        // without playing a frame.
        const auto until = std::chrono::steady_clock::now() + kWaitLimit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            game_.frame();
            // Frames move the device clock much faster than real time; the pause gives a server
            // time to answer before too many of them have gone by.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    void play(double seconds) {
        // Plays a fixed stretch of game time and waits for nothing. The count is cut down to whole
        // frames, so less than one frame's worth plays none.
        for (int i = 0; i < static_cast<int>(seconds * app::HeadlessGame::kFramesPerSecond); ++i)
            game_.frame();
    }

    // The game service's sign-in and the cloud's with its code, as the account window does it.
    std::string signIn() {
        // Both flags stay false on a refusal, so a refused sign-in and an unanswered one end
        // alike: the wait runs out and the id comes back empty. The code for the cloud is asked
        // for only once the game service has authenticated.
        bool authenticated = false, signedIn = false;
        cloud().gameService().authenticate([&](bool ok) { authenticated = ok; });
        if (!playUntil([&] { return authenticated; })) return {};
        cloud().signInWithAuthCode(cloud().gameService().serverAuthCode(),
                                   [&](platform::CloudResult r) { signedIn = r.ok(); });
        if (!playUntil([&] { return signedIn; })) return {};
        return cloud().currentUserId().value_or("");
    }
    // Hands start the callback it must pass on to its request. The optional tells "no answer yet"
    // from "answered with an error", so a failure ends the wait at once; the caller gets false for
    // a failure and for a timeout.
    bool finished(std::function<void(platform::Cloud::Done)> start) {
        std::optional<platform::CloudResult> result;
        start([&](platform::CloudResult r) { result = r; });
        return playUntil([&] { return result.has_value(); }) && result->ok();
    }
    // A failed read gives an empty snapshot; nullopt means only that no answer came within the
    // limit.
    std::optional<cloud::Snapshot> read(const std::string& path) {
        std::optional<cloud::Snapshot> got;
        cloud().read(cloud::Database::Main, path, [&](platform::CloudResult r, cloud::Snapshot s) {
            got = r.ok() ? std::move(s) : cloud::Snapshot();
        });
        if (!playUntil([&] { return got.has_value(); })) return std::nullopt;
        return got;
    }

private:
    // Static because it runs in the initialiser of game_, before the Player has any member to work
    // with.
    static app::HeadlessGame::Config config(const fs::path& data, const Backend& backend,
                                            const std::string& name) {
        app::HeadlessGame::Config c;
        c.dataDir = data;
        // Every Player starts from the same clock and seed, so B's game begins at the moment A's
        // began and not after it.
        c.clockUtcMilliseconds = 1'800'000'000'000;
        c.seed = 1;
        c.clockVideos = true;
        c.fixedFrames = true;
        c.cloudDir = backend.storeFolder;
        c.player = name;
        return c;
    }
    app::HeadlessGame game_;
};

void progressMovesBetweenTwoFolders(const fs::path& temp, const Backend& backend) {
    // Only the two ids and the coin count leave the inner scopes. Everything else B ends up with
    // has to come through the cloud or the copied account file.
    std::string friendUid;
    {
        Player max(temp / "max", backend, "Max");
        friendUid = max.signIn();
        ASSERT_FALSE(friendUid.empty());
        ASSERT_TRUE(max.finished([&](platform::Cloud::Done d) {
            max.cloud().write(cloud::Database::Main, friendUid + "/GeneralData/name", std::string("Max"), d);
        }));
        // Only an inviter who sent an invitation can be befriended.
        bool invited = false;
        max.cloud().buildShortLink(friendInviteLink(friendUid, "Max"),
                                   [&](platform::CloudResult r, std::string) { invited = r.ok(); });
        ASSERT_TRUE(max.playUntil([&] { return invited; }));
    }
    std::string uid;
    int coins = 0;
    {
        Player a(temp / "a", backend, "Ann");
        uid = a.signIn();
        ASSERT_FALSE(uid.empty());
        // Keeps the whole result and not just a flag, so a refusal ends the wait and its error can
        // be printed.
        std::optional<platform::CloudResult> befriended;
        a.cloud().call(
            "saveFriend",
            {{"yourID", uid}, {"yourName", "Ann"}, {"inviterID", friendUid}, {"inviterName", "Max"}},
            [&](platform::CloudResult r, std::string) { befriended = r; });
        ASSERT_TRUE(a.playUntil([&] { return befriended.has_value(); }));
        ASSERT_TRUE(befriended->ok()) << befriended->error;
        // What the binding leaves on a computer that restored (or had nothing to restore).
        a.save().saveString(CloudGet::userIdKey, uid);
        a.save().saveInt(keys::restored, 1);
        a.prefs().setInt(CloudGet::signedInPreference, 1);
        // The start-up's splash scenes first, then the home.
        ASSERT_TRUE(
            a.playUntil([&] { return a.world().activeSceneName() == sceneNames::SplashyFirstAsyncA; }));
        a.play(3);
        a.world().loadScene(sceneNames::MainActivity);
        a.play(3);
        // Each value is different, so a check on B's side that finds 340 or 120 also shows that it
        // landed under the right key.
        a.save().saveInt(keys::coins, 5000);
        a.save().saveInt("currentxpbordercolli", 340);
        a.save().saveInt("currentxpshibainu", 120);
        a.save().saveInt("secretA4", 1);
        // Key and value in turn: {3, 7} is looked up on B as achivementsDict.at(3) == 7.
        AchievementsLogic::instance->saveArrayToDictAchivements({3, 7});
        *ReturnInfo::flowersHave = {{0, 302, 1, 1, 1, 1}, {1, 302, 2, 1, 1, 1}};
        // The upload is expected from the change back to unpaused, so all the progress above has
        // to be in place before this.
        a.world().setPaused(true);
        a.play(0.5);
        a.world().setPaused(false);
        // A lower bound, because the coins may have grown past 5000 while the game played; the
        // exact figure is taken below for the comparison on B.
        ASSERT_TRUE(a.playUntil([&] { return a.prefs().getInt("coinsServer") >= 5000; }))
            << "uploaded on resume";
        // Coins and experience are waited for separately, since one being uploaded does not show
        // that the other is. 340 is the currentxpbordercolli saved above.
        ASSERT_TRUE(a.playUntil([&] { return a.prefs().getInt("progress01Server") == 340; }));
        coins = a.prefs().getInt("coinsServer");
    }
    // copy_file does not create the target's folder. The copy is made after A's game has ended and
    // before B's opens its folder; B gets no player name, so the account file is what makes it A.
    fs::create_directories(temp / "b");
    fs::copy_file(temp / "a" / platform::CoreGameService::kAccountFile,
                  temp / "b" / platform::CoreGameService::kAccountFile);
    Player b(temp / "b", backend, "");
    ASSERT_EQ(b.signIn(), uid) << "the copied account is A's";
    // Unlike on A, the restored flag is not written here: the check further down expects the
    // restore itself to set it.
    b.save().saveString(CloudGet::userIdKey, uid);
    // The outcome is not returned but watched through the static restoreSuccess while frames play.
    CloudGet::instance->restoreProgressFromServer(uid);
    ASSERT_TRUE(b.playUntil([&] { return CloudGet::restoreSuccess == 33; }));
    EXPECT_EQ(b.save().loadInt(keys::restored), 1);
    EXPECT_EQ(b.save().loadInt(keys::coins), coins);
    EXPECT_EQ(b.save().loadInt("currentxpbordercolli"), 340);
    EXPECT_EQ(b.save().loadInt("currentxpshibainu"), 120);
    EXPECT_EQ(b.save().loadInt("secretA4"), 1);
    EXPECT_EQ(AchievementsLogic::instance->achivementsDict.at(3), 7);
    EXPECT_EQ(ReturnInfo::createFlowerArrayStockForSave()[2], 2);
    // The test never writes this map on either side. The friendship was made by the saveFriend
    // call, so finding Max here shows that the restore brought him over.
    const auto friends = b.save().loadStringStringMap(CloudGet::friendsDictKey);
    ASSERT_TRUE(friends.contains(friendUid));
    EXPECT_EQ(friends.at(friendUid), "Max");
}

TEST(ProgressScenarioServer, ProgressMovesBetweenTwoDataFoldersOnTheSharedStore) {
    TempFolder temp;
    // With no server named, the cloud that the config sets up on the store folder stays in use.
    progressMovesBetweenTwoFolders(temp.path(), {.storeFolder = temp / "store", .server = {}});
}

TEST(ProgressScenarioServer, ProgressMovesBetweenTwoDataFoldersThroughAServerOnLoopback) {
    TempFolder temp;
    // One server outlives all three games in turn. It is declared after temp, so it is destroyed
    // before the folder it works in.
    ServerProcess server{PgCluster::shared().createDatabase(), temp / "server"};
    ASSERT_GT(server.port(), 0);
    progressMovesBetweenTwoFolders(temp.path(),
                                   {.storeFolder = temp / "unused-store", .server = server.url()});
}

} // namespace
} // namespace paw::test
