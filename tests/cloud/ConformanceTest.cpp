// What every backend of the cloud store must do, as the game's client sees it.
#include "tests/cloud/CloudConformance.hpp"

#include "cloud/CloudCore.hpp"
#include "platform/cloud/CoreGameService.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace paw::test {
namespace {

using cloud::Database;
using platform::CloudOutcome;

// A whole progress record as the game uploads it: its members in their order, lists, a float.
std::string progressRecord() {
    // list(6, 0) gives [0,3,6,9,12,15]: the step of 3 keeps neighbours different, and no spaces
    // are put in, because the record is later compared as text.
    auto list = [](int n, int from) {
        std::string s = "[";
        for (int i = 0; i < n; ++i) {
            if (i) s += ',';
            s += std::to_string(from + i * 3);
        }
        return s + "]";
    };
    // The members are not in alphabetical order (levelWalk stands before levelMatchy), so a
    // backend that sorted them would fail the text comparison. The closing 1234.56 does the same
    // for a float whose digits change on the way.
    return std::string("{\"coins\":1250,\"levelWalk\":7,\"levelMatchy\":12,\"skateInt\":") + list(6, 0) +
           ",\"skateLevelInt\":" + list(6, 1) + ",\"itemCoins\":" + list(22, 2) +
           ",\"itemSecrets\":" + list(25, 0) + ",\"butNumber\":" + list(12, 400) +
           ",\"flowers\":" + list(12, 300) + ",\"itemStock\":" + list(60, 101) +
           ",\"achivements\":" + list(64, 1) +
           ",\"discipline\":3,\"QuibboGameBodyArray\":[0,2,1],\"QuibboGameMouthArray\":[1,1,0],"
           "\"QuibboGameEyesArray\":[2,0,0],\"playerScoreQuibbo\":1234.56}";
}

TEST_P(CloudConformance, RawJsonReadsBackAsWritten) {
    auto& a = player("a");
    const std::string uid = clients.signIn(a);
    ASSERT_FALSE(uid.empty());

    const std::string record = progressRecord();
    ASSERT_TRUE(clients.writeRaw(a, Database::Main, uid + "/SaveData", record).ok());
    // The text itself is compared, not a parsed tree, so a change of member order, spacing or
    // number format counts as a failure.
    EXPECT_EQ(clients.read(a, Database::Main, uid + "/SaveData").second.rawJson(), record);

    // The keys go in as B, 10, a, 2 and are listed as 2, 10, B, a: whole numbers by value, so 2
    // comes before 10, then the others by their bytes, where capital B comes before small a.
    ASSERT_TRUE(
        clients
            .writeRaw(a, Database::Main, uid + "/GeneralData/order", R"({"B":1,"10":"x","a":true,"2":2.5})")
            .ok());
    const auto order = clients.read(a, Database::Main, uid + "/GeneralData/order").second;
    std::vector<std::string> keys;
    for (const auto& child : order.children())
        keys.push_back(child.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"2", "10", "B", "a"}));
    EXPECT_EQ(order.child("10").valueText(), "x");
    // The 2.5 has to come back as a double: std::get throws if the value is held as another type.
    EXPECT_EQ(std::get<double>(order.child("2").value()), 2.5);

    // The name is given as UTF-8 bytes. The escape \xbc ends at the r, since r is no hexadecimal
    // digit.
    ASSERT_TRUE(
        clients.write(a, Database::Main, uid + "/GeneralData/name", std::string("J\xc3\xbcrgen")).ok());
    const auto name = clients.read(a, Database::Main, uid + "/GeneralData/name").second;
    EXPECT_EQ(name.rawJson(), "\"J\\u00fcrgen\"");
    EXPECT_EQ(name.valueText(), "J\xc3\xbcrgen");

    // A whole number keeps its type: the raw text is 1, without quotes and without a decimal
    // point.
    ASSERT_TRUE(clients.write(a, Database::Main, uid + "/snackgiven", std::int64_t{1}).ok());
    EXPECT_EQ(clients.read(a, Database::Main, uid + "/snackgiven").second.rawJson(), "1");
}

TEST_P(CloudConformance, RefusedRawJsonWritesNothing) {
    auto& a = player("a");
    const std::string uid = clients.signIn(a);
    const std::string at = uid + "/SaveData";
    // Four kinds of bad input: an object cut off after its colon, a key with a dot, arrays nested
    // 40 deep, and a string of 71,680 characters. They share one path that is never cleared in
    // between, so the single read after the loop answers for all four.
    for (const std::string& bad :
         {std::string("{\"coins\":"), std::string("{\"a.b\":1}"), std::string(40, '[') + std::string(40, ']'),
          "\"" + std::string(70 * 1024, 'x') + "\""}) {
        const auto r = clients.writeRaw(a, Database::Main, at, bad);
        // Only the first 20 characters go into the message, or the last case would print some 70
        // KiB.
        EXPECT_EQ(r.outcome, CloudOutcome::Failure) << bad.substr(0, 20);
    }
    EXPECT_FALSE(clients.read(a, Database::Main, at).second.exists());
}

// The listener sees at most ten gifts at a time, and each one it removes lets the next slide in.
// Gifts 100 to 109 fill the window first, and the removal of 100 makes room for 110, until all 25
// have been added and removed once.
TEST_P(CloudConformance, AWindowOfTenSeesEveryGiftAsTheOthersAreHandled) {
    auto& a = player("a");
    const std::string uid = clients.signIn(a);
    const std::string gifts = uid + "/gifts";
    cloud::Tree waiting;
    // The keys go in from 124 down to 100, so the rising order expected below cannot simply be the
    // order of insertion.
    for (int k = 124; k >= 100; --k)
        waiting[std::to_string(k)] = cloud::Tree{{"9", {{"quantity", "1"}}}};
    clients.seed(Database::Main, gifts, waiting);

    std::vector<std::string> added;
    int removed = 0;
    a.listenFirstChildren(
        Database::Main, gifts, 10,
        [&](const cloud::Snapshot& s) {
            added.push_back(s.key());
            // Handled: taken off the list, as the game does with a gift it has merged.
            a.remove(Database::Main, gifts + "/" + s.key(), nullptr);
        },
        [&](const cloud::Snapshot&) { ++removed; });
    // The wait accepts more than 25, and settle then gives late events time to arrive. The exact
    // comparisons below would catch a gift reported twice, which a wait for exactly 25 might end
    // too early to see.
    ASSERT_TRUE(clients.waitFor([&] { return added.size() >= 25 && removed >= 25; }));
    clients.settle();
    std::vector<std::string> expected;
    for (int k = 100; k <= 124; ++k)
        expected.push_back(std::to_string(k));
    EXPECT_EQ(added, expected);
    EXPECT_EQ(removed, 25);
    // A node does not outlive its last child: with every gift removed, gifts itself no longer
    // exists.
    EXPECT_FALSE(clients.read(a, Database::Main, gifts).second.exists());
}

TEST_P(CloudConformance, ASmallerKeyPushesTheTenthOutOfAFullWindow) {
    auto& a = player("a");
    const std::string uid = clients.signIn(a);
    const std::string gifts = uid + "/gifts";
    cloud::Tree entries;
    // Twelve children, 0 to 11, for a window of ten: 10 and 11 start outside it.
    for (int k = 0; k < 12; ++k)
        entries[std::to_string(k)] = k;
    clients.seed(Database::Main, gifts, entries);
    std::vector<std::string> events;
    a.listenFirstChildren(
        Database::Main, gifts, 10, [&](const cloud::Snapshot& s) { events.push_back("+" + s.key()); },
        [&](const cloud::Snapshot& s) { events.push_back("-" + s.key()); });
    ASSERT_TRUE(clients.waitFor([&] { return events.size() == 10; }));
    EXPECT_EQ(events.front(), "+0");
    EXPECT_EQ(events.back(), "+9");

    // Cleared so that the next comparison holds just the events of the new key, not the ten that
    // filled the window.
    events.clear();
    // As a whole number -1 sorts before 0, so it takes the first place and 9, the last of the full
    // window, has to leave.
    clients.seed(Database::Main, gifts + "/-1", -1);
    ASSERT_TRUE(clients.waitFor([&] { return events.size() >= 2; }));
    clients.settle();
    // The first character is the event and the rest is the key, so "+-1" means that -1 was added.
    // The removal comes first, so a listener that keeps count never holds eleven children.
    EXPECT_EQ(events, (std::vector<std::string>{"-9", "+-1"}));

    // The eleventh is outside the window: its removal is nobody's event, but a window child's is.
    events.clear();
    // The window now holds -1 and 0 to 8. Removing 11 must be silent, while removing 0 reports it
    // and lets 9 back in. The silent removal goes first, so a wrong event for it would show up in
    // the list.
    ASSERT_TRUE(clients.remove(a, Database::Main, gifts + "/11").ok());
    ASSERT_TRUE(clients.remove(a, Database::Main, gifts + "/0").ok());
    ASSERT_TRUE(clients.waitFor([&] { return events.size() >= 2; }));
    clients.settle();
    EXPECT_EQ(events, (std::vector<std::string>{"-0", "+9"}));
}

// Whole numbers first by value, then the rest byte by byte, with keys that are prefixes of others
// and children of many leaves: the store's "first N" must cut at the same place a full read would.
TEST_P(CloudConformance, TheFirstChildrenAreTheDefaultOrdersFirstN) {
    // Only -5, 2 and 10 sort as numbers. "+1", "-0" and "01" are not written the way a whole
    // number is, and 2147483648 is one more than a signed 32-bit number holds, so these four sort
    // as text. "a" is a prefix of "a b", whose space sorts before the b of "ab", and the bytes of
    // é come last when compared as unsigned.
    const std::vector<std::string> ordered = {"-5",         "2", "10",  "+1", "-0",      "01",
                                              "2147483648", "a", "a b", "ab", "\xc3\xa9"};
    cloud::Tree node = cloud::Tree::object();
    // Filled from last to first, so that insertion order cannot pass for sorted order. The test
    // i-- > 0 compares before it subtracts, which lets an unsigned index reach 0 and stop there.
    // Every third child, such as "-5" and "+1", is an object with two leaves, the rest are single
    // values.
    for (std::size_t i = ordered.size(); i-- > 0;)
        node[ordered[i]] = i % 3 == 0 ? cloud::Tree{{"x", i}, {"y", {{"z", "deep"}}}} : cloud::Tree(i);
    clients.seed(Database::Main, "U1/gifts", node);
    // A sibling whose name begins with the text "gifts": a store that picks children by the
    // beginning of their path must not count it among those of U1/gifts.
    clients.seed(Database::Main, "U1/giftsLeaf", 7);
    auto store = clients.adminStore();
    ASSERT_TRUE(store);
    const auto at = *cloud::NodePath::parse("U1/gifts");
    // The limits run from 1 to 12 for 11 children, so the last one asks for more than there are
    // and has to return just the 11.
    for (int limit = 1; limit <= static_cast<int>(ordered.size()) + 1; ++limit) {
        const cloud::Tree first = store->readFirst(Database::Main, at, limit);
        // std::min needs its type spelled out, since limit is an int and size() is not.
        const std::vector<std::string> expected(
            ordered.begin(), ordered.begin() + std::min<std::size_t>(limit, ordered.size()));
        EXPECT_EQ(cloud::orderedKeys(first), expected) << "first " << limit;
        // The right keys are not enough: each child must come whole. A limit that counted leaves
        // instead of children would cut an object child short.
        for (const std::string& key : expected)
            EXPECT_EQ(first[key], node[key]) << key;
    }
    // The edge cases: a node that is itself a value gives that value, a missing node gives null,
    // and the empty path lists the top of the database, where only U1 exists so far.
    EXPECT_EQ(store->readFirst(Database::Main, *cloud::NodePath::parse("U1/giftsLeaf"), 3), 7);
    EXPECT_TRUE(store->readFirst(Database::Main, *cloud::NodePath::parse("U1/none"), 3).is_null());
    EXPECT_EQ(cloud::orderedKeys(store->readFirst(Database::Main, {}, 1)), std::vector<std::string>{"U1"});

    // A game's window over the same node, through whatever carries its reads.
    auto& a = player("a");
    const std::string uid = clients.signIn(a);
    // The same tree is seeded again under the player's own uid, because a client is refused a read
    // of a node that is not its own.
    clients.seed(Database::Main, uid + "/gifts", node);
    std::vector<std::string> added;
    a.listenFirstChildren(
        Database::Main, uid + "/gifts", 4, [&](const cloud::Snapshot& s) { added.push_back(s.key()); },
        [](const cloud::Snapshot&) {});
    ASSERT_TRUE(clients.waitFor([&] { return added.size() == 4; }));
    // The expected four are -5, 2, 10 and +1, so the window crosses from the numbers into the text
    // keys.
    EXPECT_EQ(added, std::vector<std::string>(ordered.begin(), ordered.begin() + 4));
}

TEST_P(CloudConformance, ValueListenerHearsTheNodeAndItsChanges) {
    auto& a = player("a");
    const std::string uid = clients.signIn(a);
    std::vector<std::string> seen;
    // The listener hears the present state first, even of a node that does not exist, which
    // arrives as null. After that it hears the whole node again, not just the child that changed.
    a.listenValue(Database::Main, uid + "/GeneralData",
                  [&](const cloud::Snapshot& s) { seen.push_back(s.rawJson()); });
    ASSERT_TRUE(clients.waitFor([&] { return seen.size() == 1; }));
    ASSERT_TRUE(clients.write(a, Database::Main, uid + "/GeneralData/progress01", std::string("120")).ok());
    ASSERT_TRUE(clients.waitFor([&] { return seen.size() == 2; }));
    // A change elsewhere is not this node's.
    ASSERT_TRUE(clients.write(a, Database::Main, uid + "/snackgiven", std::int64_t{1}).ok());
    // There is no event to wait for here, so settle gives an unwanted third one its chance to
    // arrive before the list is compared.
    clients.settle();
    EXPECT_EQ(seen, (std::vector<std::string>{"null", R"({"progress01":"120"})"}));
}

TEST_P(CloudConformance, AClientTouchesOnlyWhatIsItsOwn) {
    auto& a = player("a");
    auto& b = player("b");
    const std::string ua = clients.signIn(a);
    const std::string ub = clients.signIn(b);
    ASSERT_FALSE(ua.empty());
    ASSERT_NE(ua, ub);
    ASSERT_TRUE(clients.writeRaw(b, Database::Main, ub + "/SaveData", R"({"coins":5})").ok());
    // Friends are seeded past the client rules, since no client may write them, not even under its
    // own uid. The world's version is seeded for the same reason.
    clients.seed(Database::Main, ub + "/friends/" + ua, "Ann");
    clients.seed(Database::World, "sponsorshipA/version", "3");

    // Each request is kept as a function and sent only in the loop below, together with the words
    // that name it in a failure message.
    struct Ask {
        std::string what;
        std::function<platform::CloudResult()> run;
    };
    const std::vector<Ask> refused{
        {"write B's SaveData",
         [&] { return clients.writeRaw(a, Database::Main, ub + "/SaveData", R"({"coins":9})"); }},
        {"write B's friends",
         [&] { return clients.write(a, Database::Main, ub + "/friends/" + ua, std::string("x")); }},
        {"write own friends",
         [&] { return clients.write(a, Database::Main, ua + "/friends/" + ub, std::string("x")); }},
        {"write own gifts",
         [&] { return clients.writeRaw(a, Database::Main, ua + "/gifts/g=1", R"({"9":{"quantity":"1"}})"); }},
        {"write own walk",
         [&] { return clients.write(a, Database::Main, ua + "/walk/" + ub, std::int64_t{1}); }},
        {"write own referal",
         [&] { return clients.write(a, Database::Main, ua + "/referal", std::int64_t{5}); }},
        {"remove B's node", [&] { return clients.remove(a, Database::Main, ub); }},
        {"write the world",
         [&] { return clients.write(a, Database::World, "sponsorshipA/version", std::string("9")); }},
        {"read B's node", [&] { return clients.read(a, Database::Main, ub).first; }},
        {"read the root", [&] { return clients.read(a, Database::Main, "").first; }},
    };
    for (const Ask& ask : refused) {
        const auto r = ask.run();
        EXPECT_EQ(r.outcome, CloudOutcome::Failure) << ask.what;
    }
    // A's refused requests left B's node exactly as it was prepared, its own SaveData and the
    // seeded friend included.
    EXPECT_EQ(clients.read(b, Database::Main, ub).second.rawJson(),
              R"({"SaveData":{"coins":5},"friends":{")" + ua + R"(":"Ann"}})");
    // The world can be read by a client that may not write it, and its version is still 3.
    EXPECT_EQ(clients.read(a, Database::World, "sponsorshipA").second.rawJson(), R"({"version":"3"})");
    // A has so far tried only forbidden writes under its own uid (friends, gifts, walk, referal),
    // so its node must not exist at all.
    EXPECT_FALSE(clients.read(a, Database::Main, ua).second.exists());
    // Removals are as narrow: only the whole node, a gift entry or the walk node.
    ASSERT_TRUE(clients.writeRaw(a, Database::Main, ua + "/SaveData", R"({"coins":1})").ok());
    // Neither friends nor gifts exists here, yet removing them is a Failure as well: the path
    // decides, not whether there is something to remove.
    for (const std::string& path : {ua + "/friends", ua + "/SaveData", ua + "/SaveData/coins", ua + "/gifts"})
        EXPECT_EQ(clients.remove(a, Database::Main, path).outcome, CloudOutcome::Failure) << path;
    EXPECT_EQ(clients.read(a, Database::Main, ua + "/SaveData").second.rawJson(), R"({"coins":1})");
}

TEST_P(CloudConformance, ReferralsAreCountedOnceAndNeverLowered) {
    auto& a = player("a");
    const std::string uid = clients.signIn(a);
    // The count of 3 is seeded because a client may not write its own referal. It is the upper
    // bound for referalsDone.
    clients.seed(Database::Main, uid + "/referal", 3);
    // With referal at 3, the steps are: 2 is accepted, 1 is refused as lower than 2, 4 is refused
    // as more than 3, and 3 is accepted.
    ASSERT_TRUE(clients.write(a, Database::Main, uid + "/referalsDone", std::int64_t{2}).ok());
    EXPECT_FALSE(clients.write(a, Database::Main, uid + "/referalsDone", std::int64_t{1}).ok());
    EXPECT_FALSE(clients.write(a, Database::Main, uid + "/referalsDone", std::int64_t{4}).ok());
    EXPECT_TRUE(clients.write(a, Database::Main, uid + "/referalsDone", std::int64_t{3}).ok());
    // The inviter can be set once. A second, different name is refused, and the read below still
    // shows the first.
    EXPECT_TRUE(clients.write(a, Database::Main, uid + "/referred_by", std::string("inviter1")).ok());
    EXPECT_FALSE(clients.write(a, Database::Main, uid + "/referred_by", std::string("inviter2")).ok());
    EXPECT_EQ(clients.read(a, Database::Main, uid).second.rawJson(),
              R"({"referal":3,"referalsDone":3,"referred_by":"inviter1"})");
}

TEST_P(CloudConformance, TheGamesOwnRemovalsAreAllowed) {
    auto& a = player("a");
    const std::string uid = clients.signIn(a);
    clients.seed(Database::Main, uid,
                 cloud::Tree::parse(R"({"gifts":{"g1=B":{"9":{"quantity":"1"}},"g2=B":{"7":{"quantity":"2"}}},
        "walk":{"B":1},"SaveData":{"coins":1}})"));
    EXPECT_TRUE(clients.remove(a, Database::Main, uid + "/gifts/g1=B").ok());
    // One level below a gift entry: an entry goes as a whole or stays, so g2=B still has its 7 in
    // the next read.
    EXPECT_FALSE(clients.remove(a, Database::Main, uid + "/gifts/g2=B/7").ok());
    EXPECT_TRUE(clients.remove(a, Database::Main, uid + "/walk").ok());
    EXPECT_EQ(clients.read(a, Database::Main, uid).second.rawJson(),
              R"({"gifts":{"g2=B":{"7":{"quantity":"2"}}},"SaveData":{"coins":1}})");
    EXPECT_TRUE(clients.remove(a, Database::Main, uid).ok());
    EXPECT_FALSE(clients.read(a, Database::Main, uid).second.exists());
}

TEST_P(CloudConformance, OneAccountInTwoDataFoldersIsOneUid) {
    auto& a = player("a");
    const std::string uid = clients.signIn(a);
    ASSERT_FALSE(uid.empty());
    // Checked because the uid is used as a step in every path. The cast matters, as std::isalnum
    // is undefined for a negative char.
    for (char c : uid)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << uid;
    // The account file has to be in place before player("copy") opens that folder, and copy_file
    // does not create the folder itself.
    std::filesystem::create_directories(folder / "copy");
    std::filesystem::copy_file(folder / "a" / platform::CoreGameService::kAccountFile,
                               folder / "copy" / platform::CoreGameService::kAccountFile);
    EXPECT_EQ(clients.signIn(player("copy")), uid);
    // A folder without a copied account file gets a uid of its own, so the match above comes from
    // the file and not from the computer.
    EXPECT_NE(clients.signIn(player("other")), uid);
    // The account file is the owner's alone.
    const auto perms =
        std::filesystem::status(folder / "a" / platform::CoreGameService::kAccountFile).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
}

TEST_P(CloudConformance, TheSessionStaysAcrossLaunchesUntilSignOut) {
    // A pointer, because the client is closed and opened again on the same folder, and a reference
    // could not be moved to the new one.
    auto* a = &player("a");
    const std::string uid = clients.signIn(*a);
    clients.close(*a);
    a = &player("a");
    // No sign-in happens between opening and this line, so the uid can only come from what the
    // folder kept. An empty currentUserId would compare unequal.
    EXPECT_EQ(a->currentUserId(), uid);
    ASSERT_TRUE(clients.write(*a, Database::Main, uid + "/snackgiven", std::int64_t{1}).ok());
    a->signOut();
    EXPECT_FALSE(a->currentUserId());
    clients.close(*a);
    a = &player("a");
    // The sign-out is kept as well: the next launch finds no session, and a write to the former
    // uid is refused.
    EXPECT_FALSE(a->currentUserId());
    EXPECT_FALSE(clients.write(*a, Database::Main, uid + "/snackgiven", std::int64_t{2}).ok());
}

TEST_P(CloudConformance, AnonymousSignInMakesANewUidEachTime) {
    auto& a = player("a");
    std::vector<std::string> uids;
    for (int i = 0; i < 2; ++i) {
        // Declared inside the loop so that it starts empty each time. Otherwise the second wait
        // would end at once on the first answer.
        std::optional<platform::CloudResult> r;
        a.signInAnonymously([&](platform::CloudResult x) { r = x; });
        ASSERT_TRUE(clients.waitFor([&] { return r.has_value(); }));
        ASSERT_TRUE(r->ok());
        uids.push_back(a.currentUserId().value_or(""));
    }
    EXPECT_NE(uids[0], uids[1]);
    // The write goes to the second uid, which replaced the first one without a sign-out in
    // between.
    EXPECT_TRUE(clients.write(a, Database::Main, uids[1] + "/GeneralData/name", std::string("friend7")).ok());
}

TEST_P(CloudConformance, AnAuthCodeServesFiveMinutesAndMayBeReused) {
    auto& a = player("a");
    const std::string uid = clients.signIn(a);
    // Fetched once and used for each sign-in below, so a refusal later on is due to the clock, not
    // to a code already used.
    const std::string code = a.gameService().serverAuthCode();
    auto signInWith = [&](platform::Cloud& c) {
        std::optional<platform::CloudResult> r;
        c.signInWithAuthCode(code, [&](platform::CloudResult x) { r = x; });
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        // If no answer comes, r stays empty and the result is false.
        EXPECT_TRUE(clients.waitFor([&] { return r.has_value(); }));
        return r && r->ok();
    };
    EXPECT_TRUE(signInWith(a));
    EXPECT_EQ(a.currentUserId(), uid);
    // One millisecond past the code's life. From then on it is refused to the client that fetched
    // it and to any other alike.
    clients.advanceClock(cloud::CloudCore::kAuthCodeMilliseconds + 1);
    EXPECT_FALSE(signInWith(a));
    EXPECT_FALSE(signInWith(player("b")));
}

TEST_P(CloudConformance, OfflineTheGameServiceFailsAndRequestsFailAtOnce) {
    auto& a = player("a");
    const std::string uid = clients.signIn(a);
    std::vector<std::string> seen;
    a.listenValue(Database::Main, uid + "/GeneralData",
                  [&](const cloud::Snapshot& s) { seen.push_back(s.rawJson()); });
    // The first value has to arrive before the connection goes, so that a second one can only be
    // the change made while offline.
    ASSERT_TRUE(clients.waitFor([&] { return seen.size() == 1; }));

    clients.online = false;
    // Empty means no answer yet, which differs from an answer of false: the callback has to come
    // even when offline.
    std::optional<bool> authenticated;
    a.gameService().authenticate([&](bool ok) { authenticated = ok; });
    ASSERT_TRUE(clients.waitFor([&] { return authenticated.has_value(); }));
    EXPECT_FALSE(*authenticated);
    const auto r = clients.read(a, Database::Main, uid);
    EXPECT_EQ(r.first.outcome, CloudOutcome::Failure);
    EXPECT_EQ(r.first.error, "offline");

    // Written meanwhile elsewhere: it waits for the connection.
    clients.seed(Database::Main, uid + "/GeneralData/name", "Ann");
    clients.settle();
    EXPECT_EQ(seen.size(), 1u);
    clients.online = true;
    ASSERT_TRUE(clients.waitFor([&] { return seen.size() == 2; }));
    clients.settle();
    EXPECT_EQ(seen.back(), R"({"name":"Ann"})");
    // The change made while offline is delivered once after the connection returns, not again with
    // a later look at the store.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_P(CloudConformance, LeaderboardsKeepTheBestScorePerBoard) {
    auto& a = player("a");
    ASSERT_FALSE(clients.signIn(a).empty());
    int answered = 0;
    // The lower 300 follows the 500 on the same board, so a store that kept the latest score would
    // fail. Adding ok counts successes only: one failed report leaves the count at 2 and the wait
    // fails.
    for (auto [board, score] : {std::pair{1, 500}, {1, 300}, {2, 40}})
        a.gameService().reportScore(board, score, [&](bool ok) { answered += ok; });
    ASSERT_TRUE(clients.waitFor([&] { return answered == 3; }));

    auto store = clients.adminStore();
    cloud::CloudCore core(*store, [] { return std::int64_t{0}; });
    // Scores are looked up by the account's id, which is read from the player's account file, and
    // not by the uid that sign-in returns.
    const std::string account =
        cloud::Tree::parse(std::ifstream(folder / "a" / platform::CoreGameService::kAccountFile))
            .value("id", "");
    EXPECT_EQ(core.bestScore(account, 1), 500);
    EXPECT_EQ(core.bestScore(account, 2), 40);
}

// Two players of one desktop post; either reads the board's names and scores, best first. A
// reader the store has never seen proves no account and reads nothing.
TEST_P(CloudConformance, ALeaderboardListsNamesAndScoresBestFirst) {
    auto& a = player("a");
    for (const char* who : {"ann", "bob", "eve"})
        std::filesystem::create_directories(folder / who);
    // Two services share one client but have a folder each, and so an account each, like two
    // players on one desktop.
    platform::CoreGameService ann(a, folder / "ann", "Ann"), bob(a, folder / "bob", "Bob");
    int answered = 0;
    for (auto [service, board, score] :
         {std::tuple{&ann, 1, 120}, {&bob, 1, 300}, {&bob, 2, 50}, {&ann, 1, 90}})
        service->reportScore(board, score, [&](bool ok) { answered += ok; });
    ASSERT_TRUE(clients.waitFor([&] { return answered == 4; }));

    using State = platform::LeaderboardScreen::State;
    // Asks for a board, waits until the screen is no longer Reading, and returns its lines in the
    // order shown. They are not sorted here, so the comparisons below also check the order.
    auto shown = [&](platform::CoreGameService& reader, int board) {
        reader.showLeaderboard(board);
        EXPECT_TRUE(clients.waitFor([&] { return reader.leaderboardScreen().state != State::Reading; }));
        std::vector<std::string> lines;
        for (const auto& line : reader.leaderboardScreen().lines)
            lines.push_back(line.name + " " + std::to_string(line.score));
        return lines;
    };
    // Ann appears once, with 120 and not her later 90.
    EXPECT_EQ(shown(ann, 1), (std::vector<std::string>{"Bob 300", "Ann 120"}));
    EXPECT_EQ(shown(bob, 2), std::vector<std::string>{"Bob 50"});
    platform::CoreGameService eve(a, folder / "eve", "Eve");
    EXPECT_TRUE(shown(eve, 1).empty());
    // An empty list alone could be a board without scores. The state tells the two apart.
    EXPECT_EQ(eve.leaderboardScreen().state, State::Failed);
}

TEST_P(CloudConformance, GetTimeIsTheServerClock) {
    if (clients.ownClock()) GTEST_SKIP() << "a server reads its own computer's clock, not the test's";
    // Set before the client opens the store: two first openings of a new store file race.
    {
        // Store and core live only in this block, so both are closed before the client opens the
        // same store.
        auto store = clients.adminStore();
        cloud::CloudCore core(*store, [&] { return clients.deviceMilliseconds.load(); });
        core.setServerTime(1'700'000'000'000);
        core.advanceServerTime(86'400'000);
    }
    auto& a = player("a");
    // 1,700,000,000,000 plus one day of 86,400,000 milliseconds. The server time then runs on with
    // the device clock, so moving that by 1000 moves the answer by 1000.
    EXPECT_EQ(clients.call(a, "getTime").second, "1700086400000");
    clients.deviceMilliseconds += 1000;
    EXPECT_EQ(clients.call(a, "getTime").second, "1700086401000");
    EXPECT_EQ(clients.call(a, "noSuchFunction").first.outcome, CloudOutcome::Failure);
}

// Runs each test above once per backend. The backend's name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, CloudConformance,
                         ::testing::Values(embeddedBackend(), headlessBackend(), postgresBackend(),
                                           serverBackend()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace paw::test
