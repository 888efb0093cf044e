/*
 * Plays server-side changes to the friend list and checks what the hub's listeners make of them. A
 * change updates friendsDict and its saved copy, and a social code is queued in the static
 * socialList when no social hub takes it or the listener is paused. Listeners see changes once
 * attached and the answers have settled.
 */
#include "tests/game/cloud/friends/FriendsFixture.hpp"

#include <cstdio>

namespace paw::test {
namespace {

// The zero padding makes text order match number order, so f02 sorts before f10. The eight bytes
// hold the key and its terminator with room to spare.
std::string friendKey(int n) {
    char key[8];
    std::snprintf(key, sizeof key, "f%02d", n);
    return key;
}

TEST_F(FriendsFixture, EveryFriendArrivesWithItsPlainName) {
    for (int n = 1; n <= 12; ++n)
        befriendOnServer(friendKey(n), "Pal " + std::to_string(n));
    // Twelve friends are already on the server, so attaching must deliver existing children as
    // well as later ones. The twelve equal codes remain in the queue, although addToSocialList()
    // keeps one of a pair.
    attachListeners();
    ASSERT_TRUE(hub().friendsDict);
    EXPECT_EQ(hub().friendsDict->size(), 12u);
    EXPECT_EQ(hub().friendsDict->at(friendKey(12)), "Pal 12");
    EXPECT_EQ(savedFriends(), *hub().friendsDict);
    EXPECT_EQ(queue(), std::vector<int>(12, CloudGet::SocialCodes::newFriend)) << "no hub: each one waits";

    // A key before all others would push the tenth out of a window of ten.
    befriendOnServer("a00", "Early");
    settle();
    EXPECT_EQ(hub().friendsDict->size(), 13u);
    EXPECT_EQ(queue().size(), 13u);
}

// Two of the three friends on the server are known locally, so a single code is queued, for f03.
// The local names win over the server's for f01 and f02.
TEST_F(FriendsFixture, OnlyAFriendNotKnownYetIsNew) {
    hub().saveFriendID("f01", "Ann");
    hub().saveFriendID("f02", "Bob");
    for (int n = 1; n <= 3; ++n)
        befriendOnServer(friendKey(n), "Server name");
    attachListeners();
    EXPECT_EQ(queue(), std::vector<int>{CloudGet::SocialCodes::newFriend});
    EXPECT_EQ(hub().friendsDict->at("f01"), "Ann") << "a known friend keeps its name";
    EXPECT_EQ(hub().friendsDict->at("f03"), "Server name");
}

TEST_F(FriendsFixture, WithAHubAFriendIsShownAtOnceUnlessPaused) {
    addSocialHub();
    attachListeners();
    befriendOnServer("f01", "Ann");
    settle();
    EXPECT_TRUE(queue().empty()) << "delivered";
    // While this is set, new friends still enter the dictionary, but their codes wait in the queue
    // even though a hub exists.
    hub().listenerPauseServerCloud = true;
    befriendOnServer("f02", "Bob");
    befriendOnServer("f03", "Cy");
    settle();
    EXPECT_EQ(queue(), std::vector<int>(2, CloudGet::SocialCodes::newFriend));
    EXPECT_EQ(hub().friendsDict->size(), 3u);
}

TEST_F(FriendsFixture, AFriendGoneFromTheServerIsForgotten) {
    befriendOnServer("f01", "Ann");
    befriendOnServer("f02", "Bob");
    attachListeners();
    // Attaching queued a code for each of the two friends; emptying the queue leaves the removal's
    // code as its whole content.
    CloudGet::deleteListSocial();
    serverWrites("friends/f01", nullptr);
    settle();
    EXPECT_EQ(CloudGet::deleteFriendId.get(), "f01");
    EXPECT_FALSE(hub().friendsDict->contains("f01"));
    EXPECT_FALSE(savedFriends().contains("f01"));
    EXPECT_EQ(queue(), std::vector<int>{CloudGet::SocialCodes::friendRemoved});

    // Calls the handler directly with an unknown id. deleteFriendId is set even so, while the
    // queue keeps its one code and the dictionary still holds f02.
    hub().handleOnRemovedFriendsChild(cloud::Snapshot("stranger", "Zed"));
    EXPECT_EQ(CloudGet::deleteFriendId.get(), "stranger");
    EXPECT_EQ(queue().size(), 1u) << "not a friend: nothing to show";
    EXPECT_EQ(hub().friendsDict->size(), 1u);
}

TEST_F(FriendsFixture, ASecondAttachOnlyMovesTheIdAndSignOutDetaches) {
    attachListeners();
    hub().onDatabaseChangeListenerGiftsFriends("other");
    EXPECT_EQ(CloudGet::yourId.get(), "other");
    hub().removeAllListenersOnSignOut();
    EXPECT_FALSE(hub().listenersAded);
    befriendOnServer("f01", "Ann");
    settle();
    EXPECT_TRUE(queue().empty());
    EXPECT_FALSE(hub().friendsDict->contains("f01"));
}

TEST_F(FriendsFixture, RemovingAFriendEndsItOnBothSides) {
    befriendOnServer("f01", "Ann");
    attachListeners();
    CloudGet::deleteListSocial();
    hub().deleteFriend("f01");
    settle();
    EXPECT_FALSE(hub().friendsDict->contains("f01"));
    EXPECT_FALSE(node("friends/f01").exists());
    // Just the first code is checked, so further ones may follow it.
    ASSERT_FALSE(queue().empty());
    EXPECT_EQ(queue().front(), CloudGet::SocialCodes::friendRemoved);
}

TEST_F(FriendsFixture, AFailedAcceptanceForgetsTheLinkAndRecordsNobody) {
    // A pending link is stored first, to show that a failed acceptance marks it as handled both in
    // memory and in the save.
    save().saveString(CloudGet::dynamicLinkKey, "U5friendInviteMax");
    hub().saveFriendToDatabaseTask("nobody", "Max");
    settle();
    EXPECT_EQ(queue(), std::vector<int>{CloudGet::SocialCodes::acceptFailed});
    EXPECT_EQ(CloudGet::dynamicUrlSaved.get(), CloudGet::handledLink);
    EXPECT_EQ(save().loadString(CloudGet::dynamicLinkKey), CloudGet::handledLink);
    EXPECT_FALSE(hub().friendsDict->contains("nobody"));
}

TEST_F(FriendsFixture, NumberedNamesCountOn) {
    EXPECT_EQ(CloudGet::numberedFriendName(), "friend1");
    EXPECT_EQ(CloudGet::numberedFriendName(), "friend2");
    // The preference holds the next number to give out, so after friend1 and friend2 it is 3.
    EXPECT_EQ(prefs().getInt("playerint"), 3);
}

TEST_F(FriendsFixture, TheQueueAddsOnlyWhatDoesNotWait) {
    CloudGet::addToSocialList(15);
    CloudGet::addToSocialList(15);
    // Removing a code that isn't queued changes nothing.
    CloudGet::removeFromSocialList(4);
    EXPECT_EQ(queue(), std::vector<int>{15});
    CloudGet::removeFromSocialList(15);
    EXPECT_TRUE(queue().empty());
}

} // namespace
} // namespace paw::test
