// The functions between players, as every backend must run them.
#include "tests/cloud/CloudConformance.hpp"
#include "tests/cloud/FriendInvite.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

using cloud::Database;
using platform::CloudOutcome;

// Plays several signed-in players against one store. The helpers block until the answer is in and
// return it, so a test reads as a sequence: `named` makes the players, `befriend` sets up the
// friendship that gifts and walks require, a function is called, and `raw` shows what it left in
// the store. Helpers that return a value check with EXPECT, since ASSERT works only in functions
// returning void.
class CloudSocial : public CloudConformance {
protected:
    struct Player {
        // Not owned: `clients` keeps the client, and the pointer holds until that client is
        // closed.
        platform::CoreCloud* client = nullptr;
        std::string uid;
    };

    // Signed in, with its name recorded as the game does.
    Player named(const std::string& folderName, const std::string& name) {
        // The folder name gives each player a data folder, and so a client, of its own.
        Player p{&player(folderName), {}};
        p.uid = clients.signIn(*p.client);
        EXPECT_FALSE(p.uid.empty());
        // An empty name leaves the record unwritten, for the case of a player without one.
        if (!name.empty()) {
            EXPECT_TRUE(clients.write(*p.client, Database::Main, p.uid + "/GeneralData/name", name).ok());
        }
        return p;
    }
    // The names sent are deliberately false. The tests expect the recorded ones in the friend
    // lists, which shows that the caller's names are not used. `yourId` is separate from the
    // caller so that a foreign id can be tried.
    platform::CloudResult saveFriend(const Player& you, const std::string& inviter,
                                     const std::string& yourId) {
        return clients
            .call(*you.client, "saveFriend",
                  {{"yourID", yourId},
                   {"yourName", std::string("Eve")},
                   {"inviterID", inviter},
                   {"inviterName", std::string("Mallory")}})
            .first;
    }
    // A friend invitation link made by `sender`, naming `inviterId` as the game's link does.
    platform::CloudResult invitation(const Player& sender, const std::string& inviterId) {
        std::optional<platform::CloudResult> made;
        // `inviterId` may differ from the sender's uid, which is how a test tries to invite in
        // another player's name.
        sender.client->buildShortLink(friendInviteLink(inviterId),
                                      [&](platform::CloudResult r, std::string) { made = r; });
        EXPECT_TRUE(clients.waitFor([&] { return made.has_value(); }));
        // A wait that ran out counts as a failure.
        return made.value_or(platform::CloudResult{CloudOutcome::Failure, "no answer"});
    }
    // The inviter's invitation, accepted.
    platform::CloudResult befriend(const Player& you, const Player& inviter) {
        // The invitation has to come first, because `saveFriend` is refused without one from the
        // inviter. In befriend(a, b) it is b who invites and a who accepts.
        EXPECT_TRUE(invitation(inviter, inviter.uid).ok());
        return saveFriend(you, inviter.uid, you.uid);
    }
    // The receiver is a plain uid, so a gift can also be aimed at a stranger or at the sender.
    platform::CloudResult gift(const Player& from, const std::string& to, const std::string& item,
                               const std::string& quantity) {
        return clients
            .call(*from.client, "sendGiftFriend",
                  {{"yourID", from.uid}, {"giftSendID", item}, {"friendID", to}, {"quantity", quantity}})
            .first;
    }
    // Gives the JSON text as `reader` sees it: a missing node is null, and a string keeps its
    // quotes.
    std::string raw(const Player& reader, const std::string& path) {
        return clients.read(*reader.client, Database::Main, path).second.rawJson();
    }
};

TEST_P(CloudSocial, SaveFriendWritesBothSidesWithTheRecordedNames) {
    const Player a = named("a", "Ann");
    const Player b = named("b", "Bob");
    std::vector<std::string> heard;
    b.client->listenFirstChildren(
        Database::Main, b.uid + "/friends", 10, [&](const cloud::Snapshot& s) { heard.push_back(s.key()); },
        [](const cloud::Snapshot&) {});
    // Settles the listener before any friend is written, so that what it hears later comes from
    // the changes below.
    clients.settle();

    // Only the player a friend invitation names may send it, and without one nobody befriends it.
    EXPECT_EQ(saveFriend(a, b.uid, a.uid).outcome, CloudOutcome::Failure);
    EXPECT_EQ(invitation(a, b.uid).outcome, CloudOutcome::Failure);
    // Tried again after the forged invitation, since a refused link must not leave a permission
    // behind.
    EXPECT_EQ(saveFriend(a, b.uid, a.uid).outcome, CloudOutcome::Failure);
    EXPECT_EQ(raw(a, a.uid + "/friends"), "null");
    ASSERT_TRUE(invitation(b, b.uid).ok());
    ASSERT_TRUE(saveFriend(a, b.uid, a.uid).ok());
    EXPECT_EQ(raw(a, a.uid + "/friends/" + b.uid), "\"Bob\"");
    EXPECT_EQ(raw(b, b.uid + "/friends/" + a.uid), "\"Ann\"");
    // Accepting again succeeds but adds no second child, which is why the listener has heard of a
    // just once.
    ASSERT_TRUE(saveFriend(a, b.uid, a.uid).ok());
    clients.settle();
    EXPECT_EQ(heard, std::vector<std::string>{a.uid});

    // A player without a name is "friend"; a foreign yourID, oneself or a stranger are refused.
    const Player c = named("c", "");
    ASSERT_TRUE(befriend(c, a).ok());
    EXPECT_EQ(raw(a, a.uid + "/friends/" + c.uid), "\"friend\"");
    EXPECT_EQ(saveFriend(c, b.uid, a.uid).outcome, CloudOutcome::Failure);
    EXPECT_EQ(saveFriend(c, c.uid, c.uid).outcome, CloudOutcome::Failure);
    EXPECT_EQ(saveFriend(c, "nobodyAtAll", c.uid).outcome, CloudOutcome::Failure);
    // The whole list is compared, so an entry left by c's refused attempts would show.
    EXPECT_EQ(raw(b, b.uid + "/friends"), "{\"" + a.uid + "\":\"Ann\"}");
    EXPECT_EQ(raw(c, c.uid + "/friends"), "{\"" + a.uid + "\":\"Ann\"}");
}

TEST_P(CloudSocial, DeleteFriendRemovesBothSidesAndIgnoresStrangers) {
    const Player a = named("a", "Ann");
    const Player b = named("b", "Bob");
    const Player c = named("c", "Cy");
    ASSERT_TRUE(befriend(a, b).ok());
    // Uses the invitation b made in the line above: one invitation serves more than one friend.
    // Now b has both a and c, while a and c are strangers.
    ASSERT_TRUE(saveFriend(c, b.uid, c.uid).ok());
    auto remove = [&](const Player& p, const std::string& other) {
        return clients.call(*p.client, "deleteFriend", {{"yourID", p.uid}, {"friendID", other}}).first;
    };
    EXPECT_TRUE(remove(a, b.uid).ok());
    // Removing a stranger answers success and must change nothing; c still has Bob afterwards.
    EXPECT_TRUE(remove(a, c.uid).ok());
    EXPECT_EQ(raw(a, a.uid + "/friends"), "null");
    EXPECT_EQ(raw(b, b.uid + "/friends"), "{\"" + c.uid + "\":\"Cy\"}");
    EXPECT_EQ(raw(c, c.uid + "/friends"), "{\"" + b.uid + "\":\"Bob\"}");
}

TEST_P(CloudSocial, GiftsGoToFriendsWithCheckedItemsAndQuantities) {
    const Player a = named("a", "Ann");
    const Player b = named("b", "Bob");
    const Player c = named("c", "Cy");
    ASSERT_TRUE(befriend(a, b).ok());

    struct Refused {
        std::string to, item, quantity;
    };
    // An unusable list, an unknown item, 9 where 5 is accepted below, 2 where 1 is, an empty list
    // entry and a signed number. The last two rows send a gift that b may receive, so there it is
    // the receiver that is refused.
    for (const Refused& r : std::vector<Refused>{{b.uid, "9902", "5,12,3"},
                                                 {b.uid, "123456", "1"},
                                                 {b.uid, "9900", "9"},
                                                 {b.uid, "101", "2"},
                                                 {b.uid, "9902", "9004,,9011"},
                                                 {b.uid, "9902", "+9004"},
                                                 {c.uid, "101", "1"},
                                                 {a.uid, "101", "1"}})
        EXPECT_EQ(gift(a, r.to, r.item, r.quantity).outcome, CloudOutcome::Failure)
            << r.item << " x " << r.quantity;
    EXPECT_EQ(raw(b, b.uid + "/gifts"), "null");
    EXPECT_EQ(raw(c, c.uid + "/gifts"), "null");

    ASSERT_TRUE(gift(a, b.uid, "9902", "9004,9011,9002").ok());
    const auto gifts = clients.read(*b.client, Database::Main, b.uid + "/gifts").second;
    ASSERT_EQ(gifts.childrenCount(), 1u);
    const cloud::Snapshot entry = gifts.children().front();
    const std::string& key = entry.key();
    // The key is a prefix, "=" and the sender's uid. The first "=" must be the one before the uid,
    // so splitting there is unambiguous: with a uid of 20 characters and a key of 34 it stands at
    // 13.
    EXPECT_EQ(key.find('='), key.size() - a.uid.size() - 1) << key;
    EXPECT_TRUE(key.ends_with("=" + a.uid)) << key;
    EXPECT_EQ(entry.child("9902/quantity").valueText(), "9004,9011,9002");
    // One gift entry carries one item, with the quantity below it.
    EXPECT_EQ(entry.childrenCount(), 1u);

    // Each kind at its limits; later gifts sort after earlier ones.
    for (const auto& [item, quantity] : std::vector<std::pair<std::string, std::string>>{
             {"101", "1"}, {"9900", "5"}, {"9997", "1"}, {"9903", "1"}, {"9013", "1"}}) {
        // One millisecond between gifts gives each its own time, on which the order checked below
        // depends.
        clients.advanceClock(1);
        EXPECT_TRUE(gift(a, b.uid, item, quantity).ok()) << item;
    }
    std::vector<std::string> items;
    for (const auto& e : clients.read(*b.client, Database::Main, b.uid + "/gifts").second.children())
        items.push_back(e.children().front().key());
    // Children are listed in key order, so getting the sending order back shows that the keys sort
    // by time. The first is the gift sent before the loop, and none of the refused ones appears.
    EXPECT_EQ(items, (std::vector<std::string>{"9902", "101", "9900", "9997", "9903", "9013"}));
}

TEST_P(CloudSocial, WalkInvitationsAndTheirAnswers) {
    const Player a = named("a", "Ann");
    const Player b = named("b", "Bob");
    const Player c = named("c", "Cy");
    ASSERT_TRUE(befriend(a, b).ok());
    std::vector<std::string> party;
    // The inviter's own entry under its walk node is where the answers of those invited arrive.
    a.client->listenFirstChildren(
        Database::Main, a.uid + "/walk/" + a.uid, 10,
        [&](const cloud::Snapshot& s) { party.push_back(s.key()); }, [](const cloud::Snapshot&) {});
    auto invite = [&](const Player& p, const std::string& to) {
        return clients.call(*p.client, "walkInvite", {{"yourID", p.uid}, {"friendID", to}}).first;
    };
    auto answer = [&](const Player& p, const std::string& inviter, std::int64_t accept) {
        return clients
            .call(*p.client, "walkInviteAccept",
                  {{"yourID", p.uid}, {"inviterID", inviter}, {"accept", accept}})
            .first;
    };

    // All three are refused: a and c are not friends, and neither c nor a has an invitation to
    // answer.
    EXPECT_EQ(invite(a, c.uid).outcome, CloudOutcome::Failure);
    EXPECT_EQ(answer(c, a.uid, 1).outcome, CloudOutcome::Failure);
    EXPECT_EQ(answer(a, b.uid, 1).outcome, CloudOutcome::Failure);
    ASSERT_TRUE(invite(a, b.uid).ok());
    // Stamped with the server time: the test's device time, unless the server reads its own clock.
    if (!clients.ownClock()) {
        EXPECT_EQ(raw(b, b.uid + "/walk/" + a.uid), std::to_string(clients.deviceMilliseconds.load()));
    }
    EXPECT_EQ(answer(b, a.uid, 3).outcome, CloudOutcome::Failure);
    // The invitation must have survived the invalid answer just before, or this valid one would
    // find nothing to accept.
    ASSERT_TRUE(answer(b, a.uid, 1).ok());
    EXPECT_EQ(raw(a, a.uid + "/walk/" + a.uid + "/" + b.uid), "1");
    ASSERT_TRUE(clients.waitFor([&] { return !party.empty(); }));
    // The first answer is in; settling lets a duplicate arrive before the comparison.
    clients.settle();
    EXPECT_EQ(party, std::vector<std::string>{b.uid});
    EXPECT_EQ(raw(c, c.uid + "/walk"), "null");
}

TEST_P(CloudSocial, ANewPlayerCountsOnceForAnotherPlayer) {
    const Player a = named("a", "Ann");
    const Player c = named("c", "Cy");
    // A referral is an ordinary write to the player's own node; the count on the inviter's node
    // follows from it.
    auto refer = [&](const Player& p, const std::string& inviter) {
        return clients.write(*p.client, Database::Main, p.uid + "/referred_by", inviter);
    };
    ASSERT_TRUE(refer(c, a.uid).ok());
    EXPECT_EQ(raw(a, a.uid + "/referal"), "1");
    // The referral cannot be written over while it stands, even with the same inviter.
    EXPECT_FALSE(refer(c, a.uid).ok());

    const Player self = named("self", "Sal");
    // Naming oneself is accepted as a write but counts for nobody.
    EXPECT_TRUE(refer(self, self.uid).ok());
    EXPECT_EQ(raw(self, self.uid + "/referal"), "null");
    const Player late = named("late", "Lee");
    // `late` signed in before the clock moved, so it is a day old when it names its inviter: the
    // write goes through, but the count stays at 1.
    clients.advanceClock(CloudClients::kDay);
    EXPECT_TRUE(refer(late, a.uid).ok());
    EXPECT_EQ(raw(a, a.uid + "/referal"), "1");
    // Signed in after the clock moved, so this player is new again and brings the count to 2, with
    // c as the first.
    const Player fresh = named("fresh", "Fay");
    EXPECT_TRUE(refer(fresh, a.uid).ok());
    EXPECT_EQ(raw(a, a.uid + "/referal"), "2");
}

TEST_P(CloudSocial, FunctionsNeedASignedInCaller) {
    // Opened but not signed in, so the call has no session behind it.
    auto& anonymous = player("nobody");
    EXPECT_EQ(
        clients.call(anonymous, "walkInvite", {{"yourID", std::string("x")}, {"friendID", std::string("y")}})
            .first.outcome,
        CloudOutcome::Failure);
}

// Runs each test above against the same four backends, so a rule that differs between them shows
// up under that backend's name.
INSTANTIATE_TEST_SUITE_P(Backends, CloudSocial,
                         ::testing::Values(embeddedBackend(), headlessBackend(), postgresBackend(),
                                           serverBackend()),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace paw::test
