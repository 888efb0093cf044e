/*
 * Settles the welcome gift as its window starts: a device that restored an account is refused, and
 * any other is paid and told the amount. Both outcomes set claimedRewardInvites, which guards the
 * payment here and stops InviteWelcomeStart from offering the gift again.
 */
#include "game/cloud/rewards/giveInviteReward.hpp"

#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/rewards/ReferralKeys.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

namespace {
constexpr int kInviteRewardId = 19;

void setText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->setText(std::move(text));
}
} // namespace

// A new-user mark of 1 outweighs the restored mark: restored 1 with new user 1 gives false,
// restored 1 with new user 0 gives true.
bool giveInviteReward::restoredAnAccount() {
    return ReturnInfo::E3getInt(keys::restored, 0) != 0 && ReturnInfo::E3getInt(CloudGet::newUserKey, 0) != 1;
}

void giveInviteReward::start() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languageClassExtra) return;
    const LanguageClassExtra& texts = *hub->languageClassExtra;
    const std::string language = hub->returnLanguage();
    if (restoredAnAccount()) {
        ReturnInfo::E3saveInt(referralKeys::claimedRewardInvites, 1);
        setText(rewardText, std::string(texts.invitesForNewUsersOnly(language)));
        return;
    }
    rewardAmount = hub->rewardCoinsAmountGet(kInviteRewardId, 0);
    // Shown again, the window tells of the gift but pays it once per device.
    if (ReturnInfo::E3getInt(referralKeys::claimedRewardInvites, 0) == 0) {
        hub->coinHandler("+", rewardAmount);
        // Saved without waiting for the server write below, so a failed write does not lead to a
        // second payment.
        ReturnInfo::E3saveInt(referralKeys::claimedRewardInvites, 1);
        if (CloudGet::instance) CloudGet::instance->saveRefferalIdReward();
    }
    setText(rewardText, std::string(texts.rewardInviteRecieved(language)) + "\n" +
                            std::to_string(rewardAmount) + " Coins!");
    setText(coinsSet, std::to_string(ReturnInfo::E3getInt(keys::coins, 0)));
}

} // namespace paw
