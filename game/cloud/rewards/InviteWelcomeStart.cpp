/*
 * Waits for the end of the tutorial and for an inviter's id, then switches itself off and shows at
 * most one of two windows. `looked` limits the look at the stored link to one, unless CloudGet
 * reports a newly received referral. The claimed flag is shared with giveInviteReward, so a gift
 * already paid is not offered again.
 */
#include "game/cloud/rewards/InviteWelcomeStart.hpp"

#include "engine/objects/GameObject.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/rewards/ReferralKeys.hpp"
#include "game/cloud/rewards/giveInviteReward.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <string>

namespace paw {

std::string InviteWelcomeStart::inviter() {
    std::string id = ReturnInfo::E3getString(CloudGet::dynamicLinkKey);
    return id == CloudGet::handledLink ? std::string() : id;
}

void InviteWelcomeStart::lateUpdate() {
    // The tutorial first; a link may also arrive later in the run.
    if (device::preferences().getInt(keys::tutDoneN, 0) != 1) return;
    if (looked && CloudGet::deepLinkStatus != CloudGet::LinkStatus::referralReceived) return;
    looked = true;
    if (inviter().empty()) return;
    // Reached only with an inviter known; until then the component stays enabled to catch a later
    // link.
    setEnabled(false);
    if (ReturnInfo::E3getInt(referralKeys::claimedRewardInvites, 0) != 0) return;
    if (giveInviteReward::restoredAnAccount()) {
        // Told once: the gift is for new players only.
        ReturnInfo::E3saveInt(referralKeys::claimedRewardInvites, 1);
        if (alreadyPlayedWindow) alreadyPlayedWindow->setActive(true);
        return;
    }
    if (instructions) instructions->setActive(true);
}

} // namespace paw
