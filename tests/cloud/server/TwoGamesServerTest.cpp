// A game as `pawville --cloud URL` plays it and a second game's client, each with its own data
// folder, on one server. (One game a process: the device is the process's.)
#include "app/DesktopCloud.hpp"
#include "app/HeadlessGame.hpp"
#include "engine/objects/MainThreadQueue.hpp"
#include "engine/objects/World.hpp"
#include "platform/device/Device.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/cloud/RemoteCloud.hpp"
#include "tests/cloud/FriendInvite.hpp"
#include "tests/support/PgCluster.hpp"
#include "tests/support/ServerProcess.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace paw::test {
namespace {

// Each call of playUntil gets its own 20 s of real time.
constexpr auto kWaitLimit = std::chrono::seconds(20);

// The clock starts at the same moment that the second client reports below, so the two agree on
// the time at the start.
app::HeadlessGame::Config configFor(const std::filesystem::path& dataDir) {
    app::HeadlessGame::Config config;
    config.dataDir = dataDir;
    config.clockUtcMilliseconds = 1'700'000'000'000;
    config.player = "Ann";
    return config;
}

// Ann is a whole headless game with the process's device; Bob is only a cloud client with a queue,
// because a second game could not share the process. Both talk to the one server, and playUntil
// moves both along.
class TwoGamesOnOneServer : public ::testing::Test {
protected:
    // Runs once all members are built, so the server's address is known. The cloud is swapped
    // before the first scene loads, which makes the start-up check go through the server.
    TwoGamesOnOneServer() {
        app::RunOptions options;
        options.headless = true;
        options.cloudServer = server.url();
        game.useCloud(app::desktopCloud(game, options));
        game.world().loadScene(0);
    }

    // Plays the game's frames and runs the other's answers until `done`; the server answers in real
    // time, so the wait is bounded by it.
    bool playUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + kWaitLimit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            game.frame();
            other.pump();
            // Bob's callbacks run here, on the test's own thread. The loop sleeps only when there
            // were none, so a chain of answers is worked off without delay.
            if (otherQueue.drain() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The game service's sign-in and the cloud's with its code, as the account window does it.
    std::string signIn(platform::Cloud& c) {
        // Serves Ann and Bob alike, since playUntil drives both whichever cloud is passed. A
        // refusal leaves the flag false, so it shows as a timeout and an empty id.
        bool authenticated = false;
        c.gameService().activate();
        c.gameService().authenticate([&](bool ok) { authenticated = ok; });
        if (!playUntil([&] { return authenticated; })) return {};
        bool signedIn = false;
        c.signInWithAuthCode(c.gameService().serverAuthCode(),
                             [&](platform::CloudResult r) { signedIn = r.ok(); });
        if (!playUntil([&] { return signedIn; })) return {};
        return c.currentUserId().value_or("");
    }

    // Empty when no answer came in time, otherwise the server's result, good or bad. That is why
    // playUntil's own return value is not needed and why callers test both the optional and ok().
    std::optional<platform::CloudResult> call(platform::Cloud& c, const std::string& name,
                                              const std::map<std::string, cloud::Value>& args) {
        std::optional<platform::CloudResult> result;
        c.call(name, args, [&](platform::CloudResult r, std::string) { result = r; });
        playUntil([&] { return result.has_value(); });
        return result;
    }

    // The order of the members matters: the server needs the folder, and the second client needs
    // the server's address and posts into otherQueue. Destruction runs the other way, so the
    // client goes before its queue and the server before its folder.
    TempFolder folder{"cloud-two-games"};
    ServerProcess server{PgCluster::shared().createDatabase(), folder / "server"};
    app::HeadlessGame game{configFor(folder / "ann")};
    engine::MainThreadQueue otherQueue;
    platform::RemoteCloud other{
        {.storeFolder = {},
         .dataFolder = folder / "bob",
         .playerName = "Bob",
         .post = [this](std::function<void()> a) { otherQueue.enqueue(std::move(a)); },
         .online = [] { return true; },
         .deviceMilliseconds = [] { return std::int64_t{1'700'000'000'000}; },
         .giftItems = {}},
        server.url()};
};

TEST_F(TwoGamesOnOneServer, EachOnesGiftReachesTheOthersListener) {
    // The constructor has already used the server's address; this is where a server that did not
    // start is noticed.
    ASSERT_GT(server.port(), 0);
    platform::Cloud& ann = *game.device().cloud;
    // The game's own start-up check goes through the server.
    ASSERT_TRUE(playUntil([&] { return ann.status() == platform::Cloud::Status::Available; }));
    const std::string annUid = signIn(ann);
    const std::string bobUid = signIn(other);
    ASSERT_FALSE(annUid.empty());
    ASSERT_FALSE(bobUid.empty());
    // With one shared account the gifts would reach their own sender and the checks below would
    // mean nothing.
    ASSERT_NE(annUid, bobUid);

    // Both listeners are attached before any gift is sent, and each list takes only the keys added
    // under its owner's gifts.
    std::vector<std::string> annGifts;
    std::vector<std::string> bobGifts;
    ann.listenFirstChildren(
        cloud::Database::Main, annUid + "/gifts", 10,
        [&](const cloud::Snapshot& s) { annGifts.push_back(s.key()); }, [](const cloud::Snapshot&) {});
    other.listenFirstChildren(
        cloud::Database::Main, bobUid + "/gifts", 10,
        [&](const cloud::Snapshot& s) { bobGifts.push_back(s.key()); }, [](const cloud::Snapshot&) {});
    // Bob sends the invitation because saveFriend names him as the inviter; the wait makes sure it
    // is on the server before Ann accepts.
    bool invited = false;
    other.buildShortLink(friendInviteLink(bobUid), [&](platform::CloudResult r, std::string) { invited = r.ok(); });
    ASSERT_TRUE(playUntil([&] { return invited; }));
    const auto friends = call(ann, "saveFriend", {{"yourID", annUid}, {"inviterID", bobUid}});
    ASSERT_TRUE(friends && friends->ok());
    // Only the direction differs between the two gifts. A single saveFriend covers both: Bob sends
    // back without befriending Ann in turn.
    auto gift = [](const std::string& from, const std::string& to) {
        return std::map<std::string, cloud::Value>{
            {"yourID", from}, {"giftSendID", "101"}, {"friendID", to}, {"quantity", "1"}};
    };
    const auto sent = call(ann, "sendGiftFriend", gift(annUid, bobUid));
    ASSERT_TRUE(sent && sent->ok());
    // The first gift must have arrived before the second is sent, so a failure shows which
    // direction broke.
    ASSERT_TRUE(playUntil([&] { return !bobGifts.empty(); }));
    const auto back = call(other, "sendGiftFriend", gift(bobUid, annUid));
    ASSERT_TRUE(back && back->ok());
    ASSERT_TRUE(playUntil([&] { return !annGifts.empty(); }));
    // The receiver reads the sender from the key.
    ASSERT_EQ(bobGifts.size(), 1u);
    // The key ends in "=" and the sender's id, so Bob's entry must end in Ann's id and hers in
    // his.
    EXPECT_TRUE(bobGifts.front().ends_with("=" + annUid)) << bobGifts.front();
    ASSERT_EQ(annGifts.size(), 1u);
    EXPECT_TRUE(annGifts.front().ends_with("=" + bobUid)) << annGifts.front();
}

} // namespace
} // namespace paw::test
