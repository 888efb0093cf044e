/*
 * Runs the inviter's window: the count of invites, the reward check and the sharing of a link.
 * Cloud calls answer later through CloudGet's static status fields, so a request raises a flag
 * here and lateUpdate() polls the matching status while that flag is up. A reward takes two round
 * trips: newReferrals starts the write of the count to the server, and only `written` leads to
 * payment. A handled status goes back to idle so that it is acted on once.
 */
#include "game/cloud/rewards/inviteLogicCloud.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/rewards/ReferralKeys.hpp"
#include "game/core/behaviours/objects/switches/showExtraInfo.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/cloud/Analytics.hpp"

#include <string>

namespace paw {

namespace {
using Check = CloudGet::InviteCheck;
using Link = CloudGet::LinkStatus;
constexpr int kReferralCoins = 75, kReferralXp = 200;
constexpr std::string_view kInviteSentEvent = "InviteSent";

void setText(const engine::Ref<engine::Text>& label, std::string_view text) {
    if (label) label->setText(std::string(text));
}

void show(const engine::Ref<engine::GameObject>& window, bool on) {
    if (window) window->setActive(on);
}
} // namespace

// Both flags drop first, so a request left from an earlier opening is no longer polled;
// checkRewardsOnStart() may raise checkForInvites again.
void inviteLogicCloud::onEnable() {
    checkForInvites = false;
    dynamicLinkReq = false;
    show(onSuccess, false);
    show(onFailed, false);
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->languageClassExtra) {
        const LanguageClassExtra& texts = *hub->languageClassExtra;
        const std::string language = hub->returnLanguage();
        setText(btnCheckRewardsTxt, texts.checkInvites(language));
        setText(btnSendInvitesTxt, texts.sendInvitesBtn(language));
        for (const auto* title : {&titleText1, &titleText2, &titleText3})
            setText(*title, texts.winTranslate(language));
        setText(textMain1, texts.loginToStartSendingInvites(language));
        setText(textMain2, texts.inviteTextMain2(language));
        setText(textStatus, texts.completedInvites(language));
        setText(extraInfoNoff, texts.extraInfoInvite(language));
    }
    showInvitesCount();
    checkRewardsOnStart();
}

// onStartCalled marks a check the player did not ask for, which lets endCheck() finish it without
// a window.
void inviteLogicCloud::checkRewardsOnStart() {
    onStartCalled = true;
    if (!ReturnInfo::checkForInternet() || !CloudGet::instance || !CloudGet::instance->isSignedIn()) return;
    checkForInvites = true;
    CloudGet::instance->checkReferalInt();
}

// Shows the reason for a refusal itself, so callers just return. True also means that
// CloudGet::instance is set, which they rely on when they use it untested.
bool inviteLogicCloud::readyForCloud() {
    if (!ReturnInfo::checkForInternet()) {
        show(noInternet, true);
        return false;
    }
    if (!CloudGet::instance || !CloudGet::instance->isSignedIn()) {
        showSignInWindow();
        return false;
    }
    return true;
}

void inviteLogicCloud::onButtonClick() {
    if (!readyForCloud()) return;
    dynamicLinkReq = true;
    // Cleared before the request, or a `ready` or `failed` left from an earlier one would be taken
    // for its answer.
    CloudGet::deepLinkStatus = Link::idle;
    CloudGet::instance->createInviteDynLink();
    device::analytics().logEvent({std::string(kInviteSentEvent), {}});
}

void inviteLogicCloud::checkRewards() {
    if (!readyForCloud()) return;
    CloudGet::instance->checkReferalInt();
    checkForInvites = true;
}

void inviteLogicCloud::showSignInWindow() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->notSignedInShow();
}

void inviteLogicCloud::lateUpdate() {
    if (checkForInvites) pollInviteCheck();
    if (dynamicLinkReq) pollDynamicLink();
}

void inviteLogicCloud::pollInviteCheck() {
    if (CloudGet::inviteCheck == Check::written) {
        const int counted = ReturnInfo::E3getInt(referralKeys::coinsRefferal, 0);
        if (counted != ReturnInfo::E3getInt(referralKeys::coinsRefferalClaimed, 0)) {
            // Marked as claimed before paying, so the same count is not paid again. The comparison
            // also stops a count above the paid limit, which never reached coinsRefferal.
            ReturnInfo::E3saveInt(referralKeys::coinsRefferalClaimed, counted);
            setCoinsRewards();
        }
        checkForInvites = false;
        CloudGet::inviteCheck = Check::idle;
    }
    switch (CloudGet::inviteCheck) {
    case Check::cancelled:
    case Check::failed:
    case Check::noRecord:
        endCheck(somethingWrong);
        break;
    case Check::newReferrals:
        show(newInvite, true);
        showInvitesCount();
        // From here the player has seen a window, so if the write fails, the nothingNew that
        // follows is shown and not swallowed.
        onStartCalled = false;
        if (CloudGet::instance) CloudGet::instance->writeClaimedRewardToServer();
        // Without this the window would be shown and the write sent again on the next frame.
        // checkForInvites stays up, because the answer to the write comes through the same field.
        CloudGet::inviteCheck = Check::idle;
        break;
    case Check::nothingNew:
        showInvitesCount();
        endCheck(nothingNew);
        break;
    default:
        break;
    }
}

// A check begun on opening ends silently and uses up onStartCalled, so the next one, begun by the
// button, shows its window.
void inviteLogicCloud::endCheck(const engine::Ref<engine::GameObject>& window) {
    checkForInvites = false;
    CloudGet::inviteCheck = Check::idle;
    if (onStartCalled)
        onStartCalled = false;
    else
        show(window, true);
}

// Any other status, such as idle or referralReceived, leaves the request waiting.
void inviteLogicCloud::pollDynamicLink() {
    const int status = CloudGet::deepLinkStatus;
    if (status == Link::cancelled || status == Link::failed) {
        CloudGet::deepLinkStatus = Link::idle;
        dynamicLinkReq = false;
        show(onFailed, true);
    } else if (status == Link::ready) {
        sendDynamicLink();
        CloudGet::deepLinkStatus = Link::idle;
        dynamicLinkReq = false;
    }
}

// Pays one fixed amount per call, whatever the count: going from 1 claimed to 3 counted gives 75
// coins and 200 XP once.
void inviteLogicCloud::setCoinsRewards() {
    if (ReturnInfo::E3getInt(referralKeys::coinsRefferal, 0) <= 0) return;
    if (coinsCallGive) {
        coinsCallGive->lerpToPosition(kReferralCoins);
        coinsCallGive->saveCoinsToPrefs(kReferralCoins);
    } else if (ReturnInfo* hub = ReturnInfo::Instance()) {
        // A window without the coin counter still pays.
        hub->coinHandler("+", kReferralCoins);
    }
    if (dogPlayLogicS) dogPlayLogicS->giveXpS(kReferralXp);
}

// Shares the title, a line break, the invite text, a space and the link, in that order. Without
// the hub's texts nothing is shared, though the extra info is already enabled by then.
void inviteLogicCloud::sendDynamicLink() {
    if (auto* extra = gameObject().getComponent<showExtraInfo>()) extra->setEnabled(true);
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub || !hub->languageClassExtra) return;
    const LanguageClassExtra& texts = *hub->languageClassExtra;
    const std::string language = hub->returnLanguage();
    const std::string title(texts.inviteTitleShare(language));
    const std::string text =
        title + "\n" + std::string(texts.inviteTextShare(language)) + " " + CloudGet::deepLinkUrl.get();
    device::shareText(title, text);
}

// Uses the same label as showInvitesCount(), so the call made last decides which number is seen.
void inviteLogicCloud::youCompletedApoll() {
    if (ReturnInfo* hub = ReturnInfo::Instance())
        setText(textStatusNumber, std::to_string(hub->completedPollsInt()));
}

// Reads the saved count and not the server, so the last known number shows offline too, and 0
// before a first one was saved.
void inviteLogicCloud::showInvitesCount() {
    setText(textStatusNumber, std::to_string(ReturnInfo::E3getInt(referralKeys::invitesInt, 0)));
}

} // namespace paw
