/*
 * Plays a player who arrives by another player's referral link, from the window of steps to the
 * reward. The gift needs a signed-in player who counts as new and has a snack; the snack button
 * then brings up the reward window, which pays 225 coins, and referred_by is written so that the
 * server counts the referral for the inviter. A device that has claimed or only been restored is
 * turned away.
 */
#include "tests/game/cloud/rewards/ReferralFixture.hpp"

#include "engine/ui/Button.hpp"
#include "game/cloud/links/InviteLink.hpp"
#include "game/cloud/rewards/InviteFriendsInstructions.hpp"
#include "game/cloud/rewards/giveInviteReward.hpp"

namespace paw::test {
namespace {

const std::string kInviter = "inviterA";

struct WelcomeGift : ReferralFixture {
    void SetUp() override {
        ReferralFixture::SetUp();
        // The inviter needs an account on the server, as the first test expects a referral to be
        // counted for it.
        accountOf(kInviter);
    }
    void arriveByLink() {
        game.cloud().receiveLink(InviteLink::referral(kInviter));
        settle();
    }
    InviteFriendsInstructions& instructions() {
        return *windowNamed("InviteFriendsInstructions_NOFF").getComponent<InviteFriendsInstructions>();
    }
    // Null until the reward window has been created; it is looked for beside the instructions
    // window, under the same parent.
    engine::Transform* gift() {
        return instructions().gameObject().parent()->transform().find("giveInviteReward");
    }
    void pressSnack() {
        instructions().onClickSnack();
        settle();
    }
};

TEST_F(WelcomeGift, AReferredPlayerSeesTheStepsAndTheSnackPaysOnce) {
    // Signing in to the new account restored its empty copy.
    game.saveFile().saveInt(keys::restored, 1);
    // This mark outweighs restored: with both set the player still counts as new, while restored
    // alone leads to the refusal tested below.
    game.saveFile().saveInt(CloudGet::newUserKey, 1);
    arriveByLink();
    ASSERT_TRUE(instructions().gameObject().activeSelf());
    EXPECT_TRUE(instructions().checkMark1->activeSelf()) << "signed in";
    EXPECT_FALSE(instructions().checkMark2->activeSelf()) << "no snack yet";
    EXPECT_TRUE(instructions().buttonSnack->enabled());
    const int before = coins();
    pressSnack();
    EXPECT_EQ(gift(), nullptr) << "the snack first";

    game.preferences().setInt("snacks", 1);
    pressSnack();
    ASSERT_NE(gift(), nullptr);
    EXPECT_EQ(coins(), before + 225);
    EXPECT_EQ(gift()->gameObject().getComponent<giveInviteReward>()->rewardText->text(),
              std::string(texts().rewardInviteRecieved(language())) + "\n225 Coins!");
    EXPECT_EQ(serverHas(uid + "/referred_by"), kInviter);
    EXPECT_EQ(serverHas(kInviter + "/referal"), 1) << "the server counted the referral";
    EXPECT_EQ(saved(referralKeys::claimedRewardInvites), 1);

    // The claim is stored by now, so a further press must leave the coins at 225 above the start.
    pressSnack();
    EXPECT_EQ(coins(), before + 225) << "the window opened again pays nothing";
}

TEST_F(WelcomeGift, SignedOutTheSnackButtonIsGreyAndDead) {
    arriveByLink();
    signedIn(false);
    // One frame lets the window notice the sign-out. The picture must stop taking touches as well
    // as turn grey.
    game.frame();
    EXPECT_FALSE(instructions().buttonSnack->enabled());
    const auto* picture = instructions().buttonSnack->gameObject().getComponent<engine::Image>();
    EXPECT_FALSE(picture->raycastTarget());
    EXPECT_NEAR(picture->color().r, 111.0f / 255.0f, 1e-6f);
}

TEST_F(WelcomeGift, ARestoredDeviceIsToldItPlayedBeforeAndGetsNothing) {
    game.saveFile().saveInt(keys::restored, 1);
    const int before = coins();
    arriveByLink();
    EXPECT_FALSE(instructions().gameObject().activeSelf());
    engine::GameObject& sorry = windowNamed("alreadyPlayed_NOFF");
    ASSERT_TRUE(sorry.activeSelf());
    EXPECT_EQ(
        sorry.transform().find("sorryNewPlayersOnly")->gameObject().getComponent<engine::Text>()->text(),
        texts().onlyNewPlayers(language()));

    // Goes around the instructions window, which stayed closed, to show that the reward window
    // refuses by itself: it opens with a text for new users only, pays nothing and writes no
    // referred_by.
    instructions().giveInviteRewardWindow(world(), &instructions().gameObject().parent()->transform());
    settle();
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(serverHas(uid + "/referred_by").is_null()) << "no referred_by write";
    EXPECT_EQ(gift()->gameObject().getComponent<giveInviteReward>()->rewardText->text(),
              texts().invitesForNewUsersOnly(language()));
}

TEST_F(WelcomeGift, NoLinkOrTheGiftTakenOpensNothing) {
    // First without a link, then with a link but the gift already claimed; the instructions stay
    // closed for either reason.
    settle();
    EXPECT_FALSE(instructions().gameObject().activeSelf());
    game.saveFile().saveInt(referralKeys::claimedRewardInvites, 1);
    arriveByLink();
    EXPECT_FALSE(instructions().gameObject().activeSelf());
}

} // namespace
} // namespace paw::test
