#include "tests/game/cloud/friends/FriendsFixture.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/links/InviteLink.hpp"
#include "platform/cloud/HeadlessCloud.hpp"
#include "scenes/home/social/HomeSocialWindows.hpp"
#include "tests/support/TempFolder.hpp"

#include <map>
#include <memory>
#include <optional>

namespace paw::test {
namespace {

using Codes = CloudGet::SocialCodes;

// This game's player and Ann, another game on the same store, whose client the test drives.
struct TwoPlayers : FriendsFixture {
    TempFolder annFolder{"ann"};
    std::unique_ptr<platform::HeadlessCloud> ann;
    std::string annUid;

    void SetUp() override {
        FriendsFixture::SetUp();
        ann = std::make_unique<platform::HeadlessCloud>(platform::CoreCloud::Settings{
            .storeFolder = game.dataDir() / "cloud-store",
            .dataFolder = annFolder.path(),
            .playerName = "Ann",
            .post = [this](std::function<void()> action) { world().mainThread().enqueue(std::move(action)); },
            .online = [] { return true; },
            .deviceMilliseconds = [this] { return game.clock().utcMilliseconds(); },
            .giftItems = {},
        });
        ann->answerStartup(Status::Available);
        std::optional<bool> authenticated, signedIn;
        ann->gameService().authenticate([&](bool ok) { authenticated = ok; });
        runUntil([&] { return annAnswered(authenticated); }, 5);
        ann->signInWithAuthCode(ann->gameService().serverAuthCode(),
                                [&](platform::CloudResult r) { signedIn = r.ok(); });
        runUntil([&] { return annAnswered(signedIn); }, 5);
        ASSERT_TRUE(signedIn.value_or(false));
        annUid = ann->currentUserId().value_or("");
        annWrites(annUid + "/GeneralData/name", "Ann");
        writeRaw("GeneralData/name", "\"Bob\"");
    }
    // A frame of both games.
    bool annAnswered(const std::optional<bool>& answer) {
        ann->pump();
        return answer.has_value();
    }
    void annWrites(const std::string& path, const std::string& value) {
        std::optional<bool> done;
        ann->write(cloud::Database::Main, path, value, [&](platform::CloudResult r) { done = r.ok(); });
        runUntil([&] { return annAnswered(done); }, 5);
        ASSERT_TRUE(done.value_or(false));
    }
    std::string annInvite() {
        std::optional<std::string> link;
        ann->buildShortLink(InviteLink::friendInvite(annUid, "Ann"),
                            [&](platform::CloudResult r, std::string s) { link = r.ok() ? s : ""; });
        runUntil([&] { return ann->pump(), link.has_value(); }, 5);
        return link.value_or("");
    }
    std::string annReads(const std::string& path) {
        std::optional<std::string> raw;
        ann->read(cloud::Database::Main, path,
                  [&](platform::CloudResult, cloud::Snapshot s) { raw = s.rawJson(); });
        runUntil([&] { return ann->pump(), raw.has_value(); }, 5);
        return raw.value_or("");
    }
};

TEST_F(TwoPlayers, AnAcceptedInviteMakesEachTheOthersFriendWithPlainNames) {
    attachListeners();
    const std::string link = annInvite();
    ASSERT_FALSE(link.empty());
    game.cloud().receiveLink(link);
    settle();
    EXPECT_EQ(queue(), std::vector<int>{Codes::friendRequest});
    EXPECT_EQ(CloudGet::friendReqID.get(), annUid);
    EXPECT_EQ(CloudGet::friendReqName.get(), "Ann");

    CloudGet::deleteListSocial();
    hub().saveFriendToDatabaseTask(CloudGet::friendReqID, CloudGet::friendReqName);
    settle();
    EXPECT_EQ(queue(), (std::vector<int>{Codes::accepted, Codes::newFriend}));
    EXPECT_EQ(hub().friendsDict->at(annUid), "Ann");
    EXPECT_EQ(save().loadString(CloudGet::dynamicLinkKey), CloudGet::handledLink);
    EXPECT_EQ(annReads(annUid + "/friends/" + uid), "\"Bob\"");
}

TEST_F(TwoPlayers, AnnAcceptingThisPlayersInviteShowsHerInTheListAndOneStepOnTheMeter) {
    SocialAspectLogic& social = addSocialHub();
    scenes::home::friendWindows(world(), social.transform(), social);
    scenes::home::friendsMeter(world(), social.transform(), social);
    scenes::home::requestWindows(world(), social.transform(), social);
    attachListeners();
    hub().createInviteDynLinkSendFriendInviteTask();
    settle();
    ASSERT_FALSE(CloudGet::deepLinkUrl.get().empty()) << "code 5 had its link";
    ASSERT_FALSE(game.deviceInfo().sharedTexts().empty()) << "and handed it to the share sheet";
    const platform::SharedText& shared = game.deviceInfo().sharedTexts().back();
    EXPECT_EQ(shared.title, "Let's play Paw Ville together :)");
    EXPECT_EQ(shared.text, shared.title + "\nClick on this link to add " + hub().returnUserName() +
                               " as your friend :)\n" + CloudGet::deepLinkUrl.get());
    const std::map<std::string, platform::Cloud::Value> args{
        {"yourID", annUid}, {"yourName", "Ann"}, {"inviterID", uid}, {"inviterName", "Bob"}};
    std::optional<bool> saved;
    ann->call("saveFriend", args, [&](platform::CloudResult r, std::string) {
        EXPECT_TRUE(r.ok()) << r.error;
        saved = r.ok();
    });
    runUntil([&] { return annAnswered(saved); }, 5);
    ASSERT_TRUE(saved.value_or(false));
    game.advance(1);

    EXPECT_TRUE(queue().empty()) << "delivered to the hub at once";
    EXPECT_EQ(hub().friendsDict->at(annUid), "Ann");
    EXPECT_TRUE(social.youGotAnewFriend_NOFF->activeSelf());
    ASSERT_EQ(social.FriendFabParentSetTo->childCount(), 1u);
    EXPECT_EQ(social.FriendFabParentSetTo->child(0).child(0).getComponent<engine::Text>()->text(), "Ann");
    EXPECT_FLOAT_EQ(social.FriendsMeter->child(0).getComponent<engine::Image>()->fillAmount(), 0.2f);
    EXPECT_NEAR(social.FriendsMeter->child(1).getComponent<engine::RectTransform>()->anchoredPosition().y,
                -198.6f, 1e-3f);
    EXPECT_EQ(annReads(annUid + "/friends/" + uid), "\"Bob\"");
}

} // namespace
} // namespace paw::test
