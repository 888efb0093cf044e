/*
 * Plays scripted walks of two players against one cloud, then checks what each place showed and
 * what the cloud holds for each player. Every run goes through playWalk, which gives one dump per
 * expected place, in order, and one from the end of the run; an empty result tells the caller to
 * stop. The walk builders at the end only describe a walk for a caller to play.
 */
#include "tests/app/FriendsRun.hpp"

#include "tests/app/RunApp.hpp"
#include "tests/app/SavedData.hpp"
#include "tests/support/ScriptedRun.hpp"

#include <gtest/gtest.h>

namespace paw::test {

std::vector<nlohmann::ordered_json> playWalk(const std::filesystem::path& data, const std::string& cloud,
                                             const Walk& walk, const std::vector<std::string>& more,
                                             const std::string& clock) {
    // The cast drops the fraction before the 3 is added: a walk ending at 20.9 gets 23, still more
    // than two seconds past its last step.
    const auto dumps = playHeadless(data, cloud, walk.script, more, clock, static_cast<int>(walk.at) + 3);
    EXPECT_EQ(dumps.size(), walk.expected.size() + 1) << "a dump per place, and the last";
    // The loop below and the callers index dumps by place, so a wrong count gives up here. A place
    // not shown only marks the test failed, and the dumps still go back.
    if (dumps.size() != walk.expected.size() + 1) return {};
    for (size_t i = 0; i < walk.expected.size(); ++i)
        EXPECT_TRUE(shownInDump(dumps[i]["objects"], walk.expected[i]))
            << data.filename() << ": " << walk.expected[i];
    return dumps;
}

void twoPlayersBecomeFriends(const TempFolder& temp, const std::string& cloud) {
    playerWithoutRoutines(temp / "ann");
    const auto ann = playWalk(temp / "ann", cloud, sendInvite(), {"--player", "Ann"}, "2026-12-28T10:00:00Z");
    ASSERT_FALSE(ann.empty());
    const auto& shared = ann.back()["sharedTexts"];
    ASSERT_EQ(shared.size(), 1u) << shared.dump();
    const std::string text = shared[0]["text"];
    EXPECT_NE(text.find("Click on this link to add Ann as your friend :)"), std::string::npos) << text;
    const std::string link = sharedLink(ann.back());
    ASSERT_TRUE(link.starts_with("https://")) << text;
    // Read after the run, from the save it left; Bob's friend map must later hold Ann under this
    // id.
    const std::string annUid = savedText(temp / "ann", "userId");
    ASSERT_FALSE(annUid.empty());

    playerWithoutRoutines(temp / "bob");
    // The new friend comes through the friends listener, which reads a server's changes on real
    // time's clock, while the run's game time goes faster.
    const auto bob = playWalk(temp / "bob", cloud, acceptInvite(12), {"--player", "Bob", "--link", link},
                              "2026-12-28T10:05:00Z");
    ASSERT_FALSE(bob.empty());
    // Index 1 is the walk's second place, with the request open and not yet accepted; back() is
    // the end of the run.
    EXPECT_EQ(shownText(bob[1]["objects"], "newFriendNameTxt"), "Ann");
    EXPECT_EQ(bob[1]["cloudHub"]["friends"], nlohmann::json::object()) << "not before the accept";
    const std::string bobUid = savedText(temp / "bob", "userId");
    ASSERT_FALSE(bobUid.empty());
    const auto& bobHub = bob.back()["cloudHub"];
    EXPECT_EQ(bobHub["friends"], nlohmann::json({{annUid, "Ann"}})) << bobHub.dump();
    EXPECT_EQ(bobHub["socialList"], nlohmann::json::array());
    EXPECT_EQ(shownText(bob.back()["objects"], "friendsCount"), "1");

    // Ann's second run keeps her folder and the cloud, under a later clock. Bob wrote nothing into
    // her folder, so his name can reach her only through the cloud.
    Walk back = outdoors();
    back.at += 2;
    back.look("youGotAnewFriend_NOFF");
    const auto again = playWalk(temp / "ann", cloud, back, {"--player", "Ann"}, "2026-12-28T10:10:00Z");
    ASSERT_FALSE(again.empty());
    const auto& annHub = again.back()["cloudHub"];
    EXPECT_EQ(annHub["friends"], nlohmann::json({{bobUid, "Bob"}})) << annHub.dump();
    EXPECT_EQ(annHub["socialList"], nlohmann::json::array()) << "the new friend was shown outdoors";
    EXPECT_EQ(shownText(again.back()["objects"], "friendsCount"), "1");
}

// The player must already have a friend, or the list has no row to tap.
Walk inviteToWalk() {
    Walk invite = outdoors();
    invite.openFriendList("InviteWalkBtn", "SelectAfriend_NOFF");
    invite.tap("FriendFab(Clone)", "extraInfoAfterSentLinkFriend_NOFF");
    return invite;
}

Walk acceptWalk() {
    Walk accept = outdoors();
    accept.at += 2;
    accept.look("newSocialInfoBtn");
    accept.tap("newSocialInfoBtn", "newInviteInfo(Clone)");
    accept.tap("acceptWalkBtn");
    // The answer, then the walk node's removal, before the window shows.
    accept.at += 4;
    accept.look("inviteAcceptedFromFriend_NOFF");
    return accept;
}

} // namespace paw::test
