// The core against hostile or hurried callers: a referral counted once, a refused call retried
// later, loopback names, wide and deep inputs, and two games opening one fresh folder.
#include "tests/support/TempFolder.hpp"

#include "cloud/CloudCore.hpp"
#include "cloud/ServerAddress.hpp"
#include "cloud/SqliteStore.hpp"
#include "cloud/Tree.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace paw::test {
namespace {

using cloud::Database;
using cloud::NodePath;
using cloud::Tree;

// Runs one core directly over a SQLite store in a temporary folder, with no client or queue
// between, so a call's effect can be read from the store as soon as the call returns. The members
// are built in the order declared, and the core needs the store and the clock before it.
class CloudLimits : public ::testing::Test {
protected:
    TempFolder folder{"cloud-limits"};
    std::unique_ptr<cloud::SqliteStore> store = cloud::SqliteStore::open(folder.path());
    std::int64_t now = 1'700'000'000'000;
    // The core asks the lambda for the time, so a test moves time on by adding to `now`.
    cloud::CloudCore core{*store, [this] { return now; }, cloud::GiftRules({101})};

    // Reads the store itself, past the access rules. The path must parse, as the result is
    // dereferenced unchecked.
    Tree at(const std::string& path) { return store->read(Database::Main, *NodePath::parse(path)); }
};

TEST_F(CloudLimits, AReferralCountsOnceThoughTheNewPlayerRemovesItsNodeAndNamesTheInviterAgain) {
    const auto inviter = *core.signInAnonymously().value;
    const auto fresh = *core.signInAnonymously().value;
    const auto referredBy = *NodePath::parse(fresh.uid + "/referred_by");
    ASSERT_TRUE(core.write(fresh.token, Database::Main, referredBy, inviter.uid).ok());
    EXPECT_EQ(at(inviter.uid + "/referal"), 1);
    // Writing an empty tree removes the player's whole node, `referred_by` included. The second
    // referral then meets no earlier one there, so the count can stay at 1 only if it does not
    // rest on that node.
    ASSERT_TRUE(core.write(fresh.token, Database::Main, *NodePath::parse(fresh.uid), Tree()).ok());
    ASSERT_TRUE(core.write(fresh.token, Database::Main, referredBy, inviter.uid).ok());
    EXPECT_EQ(at(inviter.uid + "/referal"), 1);
}

TEST_F(CloudLimits, ACallTheRateRefusedRunsUnderItsRequestIdOnceTheMinuteHasPassed) {
    const auto a = *core.signInAnonymously().value;
    const auto b = *core.signInAnonymously().value;
    const Tree args{{"yourID", a.uid}, {"friendID", b.uid}};
    // Deleting someone who is no friend succeeds and changes nothing, so these calls do nothing
    // but use up the minute's allowance, all at the same value of `now`.
    for (int i = 0; i < cloud::CloudCore::kCallsPerMinute; ++i)
        ASSERT_TRUE(core.call(a.token, "deleteFriend", args, "r" + std::to_string(i)).ok());
    const auto refused = core.call(a.token, "deleteFriend", args, "late");
    ASSERT_FALSE(refused.ok());
    // The text shows that the rate refused the call, not its arguments or its request id.
    EXPECT_EQ(refused.failure.message, "too many calls");
    now += 61 * 1000;
    // Same id as the refused call. A refusal by the function itself is kept as that id's answer,
    // but one by the rate must not be, or the retry would get it back.
    EXPECT_TRUE(core.call(a.token, "deleteFriend", args, "late").ok());
}

TEST(CloudAddress, OnlyTheLoopbackAddressesThemselvesAreLoopback) {
    for (const char* host : {"127.0.0.1", "127.1.2.3", "localhost", "::1", "[::1]"})
        EXPECT_TRUE(cloud::isLoopback(host)) << host;
    // Near misses: names that merely begin like an address, too few parts, a part above 255, the
    // neighbouring network, and an address with its port still attached.
    for (const char* host : {"127.evil.example", "127.0.0.1.example.com", "127.", "127.0.0.256", "128.0.0.1",
                             "127.0.0", "127.0.0.1:80"})
        EXPECT_FALSE(cloud::isLoopback(host)) << host;
}

TEST(CloudInput, KeysLongerThanTheIndexesHoldAndWideOrDeepTextAreRefusedBeforeParsing) {
    EXPECT_TRUE(cloud::validKey(std::string(cloud::kMaxKeyBytes, 'k')));
    EXPECT_FALSE(cloud::validKey(std::string(3000, 'k')));
    EXPECT_FALSE(NodePath::parse("a/" + std::string(3000, 'k')).has_value());

    // An empty result means the text is acceptable. Object, array, object nest three deep, just
    // within the 3 allowed; the four brackets inside the string must not count, or the depth would
    // come to 7.
    EXPECT_FALSE(cloud::tooComplex(R"({"a":[1,2,{"b":"[[[["}]})", 3).has_value());
    EXPECT_TRUE(cloud::tooComplex(std::string(25000, '[') + std::string(25000, ']'), 33).has_value());
    std::string wide = "{";
    // Builds {"k0":1,"k1":1,...} with 40000 keys on one level, so nesting cannot be what refuses
    // it.
    for (int i = 0; i < 40000; ++i)
        wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    wide += "}";
    EXPECT_TRUE(cloud::tooComplex(wide, 33).has_value());

    std::string why;
    Tree deep = 1;
    for (int i = 0; i < cloud::kMaxDepth + 1; ++i)
        deep = Tree{{"d", std::move(deep)}};
    EXPECT_FALSE(cloud::withinLimits(deep, 4, why));
    EXPECT_TRUE(cloud::withinLimits(Tree{{"a", {{"b", 1}}}}, 4, why));
    // Three nested keys of 700 bytes make one path of more than 2100 bytes, though it is just
    // three levels deep.
    EXPECT_FALSE(cloud::withinLimits(Tree{{std::string(700, 'a'), {{std::string(700, 'b'), {{std::string(700, 'c'), 1}}}}}},
                                     10, why));
}

TEST(CloudFolderOpen, TwoGamesOpeningAFreshFolderTogetherBothGetTheStore) {
    // How the two threads interleave differs from run to run, so one pass proves little; each run
    // needs a new folder, because the race is over creating the store.
    for (int run = 0; run < 12; ++run) {
        TempFolder folder{"cloud-open-" + std::to_string(run)};
        std::unique_ptr<cloud::SqliteStore> first;
        std::unique_ptr<cloud::SqliteStore> second;
        // Each thread sets its own pointer, and both are joined before the pointers are read, so
        // no lock is needed.
        std::thread a([&] { first = cloud::SqliteStore::open(folder.path()); });
        std::thread b([&] { second = cloud::SqliteStore::open(folder.path()); });
        a.join();
        b.join();
        EXPECT_TRUE(first) << "run " << run;
        EXPECT_TRUE(second) << "run " << run;
    }
}

} // namespace
} // namespace paw::test
