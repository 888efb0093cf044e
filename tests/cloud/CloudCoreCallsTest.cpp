// The core's calls as a server runs them: a retried request and a hurried caller.
#include "tests/cloud/FriendInvite.hpp"
#include "tests/support/TempFolder.hpp"

#include "cloud/CloudCore.hpp"
#include "cloud/Secrets.hpp"
#include "cloud/SqliteStore.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

using cloud::Database;

class CloudCoreCalls : public ::testing::Test {
protected:
    TempFolder folder{"cloud-core-calls"};
    std::unique_ptr<cloud::SqliteStore> store = cloud::SqliteStore::open(folder.path());
    std::int64_t now = 1'700'000'000'000;
    cloud::CloudCore core{*store, [this] { return now; }, cloud::GiftRules({101})};
    cloud::Session a = *core.signInAnonymously().value;
    cloud::Session b = *core.signInAnonymously().value;

    void SetUp() override {
        ASSERT_TRUE(core.shortLink(b.token, "https://pawville.link", friendInviteLink(b.uid)).ok());
        ASSERT_TRUE(
            core.call(a.token, "saveFriend", {{"yourID", a.uid}, {"inviterID", b.uid}}, "friends").ok());
    }
    cloud::Answer<std::string> gift(const std::string& requestId) {
        return core.call(a.token, "sendGiftFriend",
                         {{"yourID", a.uid}, {"giftSendID", "101"}, {"friendID", b.uid}, {"quantity", "1"}},
                         requestId);
    }
    std::size_t gifts() {
        return store->read(Database::Main, *cloud::NodePath::parse(b.uid + "/gifts")).size();
    }
};

TEST_F(CloudCoreCalls, ARepeatedRequestAnswersItsFirstResultWithoutRunning) {
    ASSERT_TRUE(gift("r1").ok());
    const auto changes = store->lastChange();
    EXPECT_TRUE(gift("r1").ok());
    EXPECT_EQ(gifts(), 1u);
    EXPECT_EQ(store->lastChange(), changes);
    // A refusal is a first result too, even once the call would succeed.
    const auto refused =
        core.call(a.token, "walkInvite", {{"yourID", a.uid}, {"friendID", "stranger"}}, "r2");
    ASSERT_FALSE(refused.ok());
    const auto again = core.call(a.token, "walkInvite", {{"yourID", a.uid}, {"friendID", b.uid}}, "r2");
    EXPECT_FALSE(again.ok());
    EXPECT_EQ(again.failure.message, refused.failure.message);
    // Ids are the caller's own: another player's same id runs.
    EXPECT_TRUE(core.call(b.token, "walkInvite", {{"yourID", b.uid}, {"friendID", a.uid}}, "r1").ok());
    EXPECT_FALSE(core.call(a.token, "walkInvite", {{"yourID", a.uid}, {"friendID", b.uid}}, "").ok());
}

TEST_F(CloudCoreCalls, TheSixtyFirstCallWithinAMinuteIsRefused) {
    // The friendship above was the first of A's sixty.
    for (int i = 1; i < cloud::CloudCore::kCallsPerMinute; ++i)
        ASSERT_TRUE(gift("g" + std::to_string(i)).ok()) << i;
    EXPECT_FALSE(gift("late").ok());
    EXPECT_EQ(gifts(), 59u);
    EXPECT_TRUE(core.call(b.token, "walkInvite", {{"yourID", b.uid}, {"friendID", a.uid}}, "b1").ok());
    now += 60'000;
    EXPECT_TRUE(gift("next minute").ok());
}

// A session unused for the idle time ends, one in use goes on; the purge drops what has ended and
// what has served its time, and keeps the rest.
TEST_F(CloudCoreCalls, SessionsEndWhenIdleAndThePurgeDropsWhatHasEnded) {
    using cloud::CloudCore;
    constexpr std::int64_t kDay = 24LL * 60 * 60 * 1000;
    ASSERT_TRUE(gift("kept").ok());
    const std::string code = *core.authCode({"acc", "Ann", "secret"}).value;
    now += CloudCore::kSessionIdleMilliseconds - kDay;
    // b stays in use; a does not.
    EXPECT_TRUE(core.sessionUid(b.token));
    now += 2 * kDay;
    EXPECT_FALSE(core.sessionUid(a.token));
    EXPECT_EQ(core.sessionUid(b.token), b.uid);
    EXPECT_FALSE(core.call(a.token, "walkInvite", {{"yourID", a.uid}, {"friendID", b.uid}}, "late").ok());

    core.purgeExpired();
    for (const auto& [kind, left] : std::vector<std::pair<const char*, std::size_t>>{
             {"session", 1}, {"authcode", 0}, {"request", 0}, {"calls", 0}})
        EXPECT_EQ(store->records(kind).size(), left) << kind;
    EXPECT_FALSE(core.signInWithAuthCode(code).ok());
    EXPECT_EQ(core.sessionUid(b.token), b.uid);
}

// A session record from before the stamps still signs in, and its idle time starts at the purge.
TEST_F(CloudCoreCalls, AnUnstampedSessionCountsItsIdleTimeFromThePurge) {
    store->putRecord("session", cloud::secretHash("old-token"), a.uid);
    store->putRecord("session", cloud::secretHash("idle-token"), b.uid);
    EXPECT_EQ(core.sessionUid("old-token"), a.uid);
    core.purgeExpired();
    now += cloud::CloudCore::kSessionIdleMilliseconds;
    EXPECT_FALSE(core.sessionUid("idle-token"));
}

} // namespace
} // namespace paw::test
