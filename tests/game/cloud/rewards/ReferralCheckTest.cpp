/*
 * Checks the hub's comparison of the server's referral count with the rewarded count, and the
 * write that claims the reward. A check leaves its result in CloudGet::inviteCheck and, for new
 * referrals, the count to claim in referalsDoneServerIntPass, which writeClaimedRewardToServer()
 * then sends.
 */
#include "tests/game/cloud/friends/FriendsFixture.hpp"

#include "game/cloud/rewards/ReferralKeys.hpp"

#include <optional>

namespace paw::test {
namespace {

using Check = CloudGet::InviteCheck;

struct ReferralCheck : FriendsFixture {
    int check() {
        // Clears the last result, so a check that never answers cannot pass with an old one.
        CloudGet::inviteCheck = -1;
        hub().checkReferalInt();
        settle();
        return CloudGet::inviteCheck;
    }
};

TEST_F(ReferralCheck, WhatTheServersCountsSay) {
    struct Case {
        std::optional<int> referrals, rewarded;
        int result, invites, paidCount;
    };
    // invitesInt starts at 5 and coinsRefferal at 4 each time.
    const Case cases[] = {
        {3, 3, Check::nothingNew, 3, 4},
        {std::nullopt, 0, Check::nothingNew, 5, 4},
        {1, 0, Check::newReferrals, 1, 1},
        {12, 9, Check::newReferrals, 12, 4},
        {0, std::nullopt, Check::nothingNew, 0, 4},
    };
    for (const Case& c : cases) {
        save().saveInt(referralKeys::invitesInt, 5);
        save().saveInt(referralKeys::coinsRefferal, 4);
        // Gives the account a record even where a count is missing, as no record at all has a
        // result of its own.
        serverWrites("GeneralData/name", "Bob");
        serverWrites("referal", c.referrals ? cloud::Tree(*c.referrals) : cloud::Tree());
        serverWrites("referalsDone", c.rewarded ? cloud::Tree(*c.rewarded) : cloud::Tree());
        EXPECT_EQ(check(), c.result) << c.referrals.value_or(-1);
        EXPECT_EQ(save().loadInt(referralKeys::invitesInt), c.invites) << c.referrals.value_or(-1);
        EXPECT_EQ(save().loadInt(referralKeys::coinsRefferal), c.paidCount) << c.referrals.value_or(-1);
        if (c.result == Check::newReferrals) {
            EXPECT_EQ(CloudGet::referalsDoneServerIntPass, *c.referrals);
        }
    }
}

TEST_F(ReferralCheck, NoRecordAndTheRulesOnWritingBack) {
    // Has to come first, while this test has written nothing for the account.
    EXPECT_EQ(check(), Check::noRecord);
    serverWrites("referal", 2);
    // A claim may not exceed the referral count: 3 against 2 is refused, 2 is written.
    CloudGet::referalsDoneServerIntPass = 3;
    hub().writeClaimedRewardToServer();
    settle();
    EXPECT_EQ(CloudGet::inviteCheck, Check::nothingNew) << "above the count: refused, so nothing is paid";
    CloudGet::referalsDoneServerIntPass = 2;
    hub().writeClaimedRewardToServer();
    settle();
    EXPECT_EQ(CloudGet::inviteCheck, Check::written);
    EXPECT_EQ(node("referalsDone").rawJson(), "2");
}

} // namespace
} // namespace paw::test
