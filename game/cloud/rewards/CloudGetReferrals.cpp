// Referrals: the invited player names its inviter, the server counts, the inviter reads the count
// and writes back the one it was paid for.
#include "game/cloud/CloudGet.hpp"

#include "engine/objects/Ref.hpp"
#include "game/cloud/rewards/ReferralKeys.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/cloud/Cloud.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
using Database = platform::Cloud::Database;
// A larger count is still reported as new but is not stored for payment. With 9 stored and paid, a
// count of 10 leaves 9 in place, and inviteLogicCloud finds nothing to pay.
constexpr int kMostPaidReferrals = 9;

// A missing or unreadable count is none.
int countIn(const cloud::Snapshot& node) {
    return CloudGet::convertJsonToIntWithoutBrackets(CloudGet::removeQoutationMarks(node.rawJson()))
        .value_or(0);
}

std::string userId() {
    return ReturnInfo::E3getString(CloudGet::userIdKey);
}
} // namespace

// The answer arrives later through inviteCheck, which is set to idle first so that an earlier
// result is not taken for this one.
void CloudGet::checkReferalInt() {
    if (cloudAppNull) return;
    inviteCheck = InviteCheck::idle;
    device::cloud().read(Database::Main, userId(), [](platform::CloudResult r, cloud::Snapshot record) {
        if (r.outcome == platform::CloudOutcome::Cancelled) {
            inviteCheck = InviteCheck::cancelled;
            return;
        }
        if (!r.ok()) {
            spdlog::warn("CloudGet.checkReferalInt: the read failed ({})", r.error);
            inviteCheck = InviteCheck::failed;
            return;
        }
        if (!record.exists()) {
            inviteCheck = InviteCheck::noRecord;
            return;
        }
        const cloud::Snapshot referrals = record.child("referal");
        const int counted = countIn(referrals);
        // An absent member counts as 0 below but leaves the saved number alone, so the window goes
        // on showing the last count read.
        if (referrals.exists()) ReturnInfo::E3saveInt(referralKeys::invitesInt, counted);
        const int rewarded = countIn(record.child("referalsDone"));
        // A count of 3 with 2 rewarded goes on as new; 3 with 3 stops here, and so does a count of
        // 0.
        if (counted == rewarded || counted < 1) {
            inviteCheck = InviteCheck::nothingNew;
            return;
        }
        // Kept for writeClaimedRewardToServer(), which the newReferrals status leads to.
        referalsDoneServerIntPass = counted;
        inviteCheck = InviteCheck::newReferrals;
        if (counted <= kMostPaidReferrals) ReturnInfo::E3saveInt(referralKeys::coinsRefferal, counted);
    });
}

// Must follow a check that ended in newReferrals, since it writes the count that check left
// behind. The inviter is paid only on `written`; a failed write reports nothingNew and leaves the
// difference on the server for a later check to find.
void CloudGet::writeClaimedRewardToServer() {
    if (cloudAppNull) return;
    device::cloud().write(Database::Main, userId() + "/referalsDone",
                          std::int64_t{referalsDoneServerIntPass.get()}, [](platform::CloudResult r) {
                              if (!r.ok())
                                  spdlog::warn("CloudGet.writeClaimedRewardToServer: not written ({})",
                                               r.error);
                              inviteCheck = r.ok() ? InviteCheck::written : InviteCheck::nothingNew;
                          });
}

void CloudGet::saveRefferalIdReward() {
    saveRefferId(userId());
}

// savedID is the invited player's own id, and the value written under it is the inviter's, taken
// from the stored link. givenSnack ends as 1 when written, 2 when cancelled and 3 on another
// failure.
void CloudGet::saveRefferId(const std::string& savedID) {
    if (cloudAppNull) return;
    device::cloud().write(Database::Main, savedID + "/referred_by", ReturnInfo::E3getString(dynamicLinkKey),
                          [](platform::CloudResult r) {
                              if (r.outcome == platform::CloudOutcome::Cancelled)
                                  givenSnack = 2;
                              else
                                  givenSnack = r.ok() ? 1 : 3;
                          });
}

} // namespace paw
