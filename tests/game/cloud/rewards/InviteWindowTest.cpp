/*
 * Drives the invite window against a server whose counts the tests write themselves. referal is
 * the number of players referred and referalsDone the number already rewarded; a check compares
 * them, writes the higher count back and pays up to a limit. Opening the window starts a check of
 * its own, which stays silent when it finds nothing, while a later one shows a notice. The last
 * tests follow the making and sharing of the referral link.
 */
#include "tests/game/cloud/rewards/ReferralFixture.hpp"

#include "platform/device/HeadlessDeviceInfo.hpp"
#include "platform/net/InternetReachability.hpp"

namespace paw::test {
namespace {

using Check = CloudGet::InviteCheck;

struct InviteWindow : ReferralFixture {
    void counts(int referrals, int rewarded) {
        serverWrites(uid + "/referal", referrals);
        serverWrites(uid + "/referalsDone", rewarded);
    }
    void open() {
        invite().gameObject().setActive(true);
        settle();
    }
    void check() {
        // Clears notices left by an earlier check, so that one seen afterwards comes from this
        // one.
        hideNotices();
        invite().checkRewards();
        settle();
    }
    int xp() { return ReturnInfo::Instance()->getCurrentXpInt(); }
};

TEST_F(InviteWindow, ANewReferralIsWrittenBackAndPaidOnce) {
    open();
    EXPECT_FALSE(noticeShown(invite().nothingNew)) << "the check on opening finds nothing and says nothing";
    // Set after the window has opened, so the opening check has not seen the referral.
    counts(1, 0);
    const int coinsBefore = coins(), xpBefore = xp();
    check();
    EXPECT_TRUE(noticeShown(invite().newInvite));
    EXPECT_EQ(serverHas(uid + "/referalsDone"), 1) << "the count written back";
    EXPECT_EQ(coins(), coinsBefore + 75);
    EXPECT_EQ(xp(), xpBefore + 200);
    EXPECT_EQ(saved(referralKeys::coinsRefferalClaimed), 1);
    EXPECT_EQ(invite().textStatusNumber->text(), "1");
    EXPECT_EQ(CloudGet::inviteCheck, Check::idle);

    // Both counts are 1 by now, so this check has no difference to pay.
    check();
    EXPECT_TRUE(noticeShown(invite().nothingNew));
    EXPECT_FALSE(noticeShown(invite().newInvite));
    EXPECT_EQ(coins(), coinsBefore + 75) << "paid once";
}

TEST_F(InviteWindow, CountsAboveNineAreWrittenBackButPayNothing) {
    // The device already stands at nine. Going from 9 to 12 still updates referalsDone and
    // invitesInt, but adds no coins.
    game.saveFile().saveInt(referralKeys::coinsRefferal, 9);
    game.saveFile().saveInt(referralKeys::coinsRefferalClaimed, 9);
    counts(12, 9);
    const int before = coins();
    open();
    EXPECT_EQ(serverHas(uid + "/referalsDone"), 12);
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(saved(referralKeys::invitesInt), 12);
}

// The silence belongs to the first check that really runs, not to the opening: offline none ran,
// so the first empty one online (2 of 2 rewarded) uses it up and the second says nothingNew.
TEST_F(InviteWindow, OpenedOfflineTheFirstLaterEmptyCheckIsSilent) {
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    open();
    invite().checkRewards();
    EXPECT_TRUE(noticeShown(invite().noInternet)) << "no check offline";
    game.deviceInfo().setInternetReachability(platform::InternetReachability::ViaLocalArea);
    counts(2, 2);
    check();
    EXPECT_FALSE(noticeShown(invite().nothingNew));
    check();
    EXPECT_TRUE(noticeShown(invite().nothingNew));
}

TEST_F(InviteWindow, SignedOutTheButtonsAskForASignIn) {
    open();
    signedIn(false);
    for (void (inviteLogicCloud::*press)() :
         {&inviteLogicCloud::onButtonClick, &inviteLogicCloud::checkRewards}) {
        // Set to idle for each button, so that a check started by the press would show.
        CloudGet::inviteCheck = Check::idle;
        (invite().*press)();
        settle();
        EXPECT_FALSE(invite().dynamicLinkReq);
        EXPECT_EQ(CloudGet::inviteCheck, Check::idle) << "the cloud left alone";
    }
}

TEST_F(InviteWindow, SendInvitesSharesTheReferralLink) {
    open();
    invite().onButtonClick();
    settle();
    ASSERT_FALSE(CloudGet::deepLinkUrl->empty());
    const auto& shared = game.deviceInfo().sharedTexts();
    ASSERT_FALSE(shared.empty());
    EXPECT_NE(shared.back().text.find(CloudGet::deepLinkUrl.get()), std::string::npos);
    EXPECT_EQ(shared.back().title, texts().inviteTitleShare(language()));
    EXPECT_FALSE(invite().dynamicLinkReq);
}

TEST_F(InviteWindow, AReferralLinkThatCouldNotBeMadeSaysSo) {
    open();
    for (int status : {CloudGet::LinkStatus::cancelled, CloudGet::LinkStatus::failed}) {
        // Hidden again for each status, or the notice of the first would pass for the second. The
        // cloud's answer is played through the static status, which a single frame handles and
        // resets to idle.
        invite().onFailed->setActive(false);
        invite().dynamicLinkReq = true;
        CloudGet::deepLinkStatus = status;
        game.frame();
        EXPECT_TRUE(noticeShown(invite().onFailed)) << status;
        EXPECT_FALSE(invite().dynamicLinkReq);
        EXPECT_EQ(CloudGet::deepLinkStatus, CloudGet::LinkStatus::idle);
    }
    EXPECT_TRUE(game.deviceInfo().sharedTexts().empty());
}

} // namespace
} // namespace paw::test
