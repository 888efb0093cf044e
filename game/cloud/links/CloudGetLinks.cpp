// Friend invites and referral links: built by the cloud's link service, received from the platform.
#include "game/cloud/CloudGet.hpp"

#include "engine/objects/Ref.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/cloud/links/InviteLink.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
constexpr std::string_view kUserPreference = "user";
} // namespace

// Builds a friend invite from the saved user id and a name, and tells the social code of the
// outcome through raiseSocial. The name is looked for in the save file, then in the "user"
// preference, and last comes a numbered one, so a player who never chose a name can still invite.
void CloudGet::createInviteDynLinkSendFriendInviteTask() {
    platform::SaveFile& save = device::saveFile();
    std::string name = save.loadString(playerNameKey);
    if (name.empty()) name = device::preferences().getString(kUserPreference);
    if (name.empty()) name = numberedFriendName();
    device::cloud().buildShortLink(InviteLink::friendInvite(save.loadString(userIdKey), name),
                                   [self = engine::Ref<CloudGet>(this)](platform::CloudResult r, std::string link) {
                                       // The answer comes through a callback, so the object is
                                       // tested before any of its members are touched.
                                       if (!self) return;
                                       if (!r.ok()) {
                                           spdlog::warn("CloudGet: no friend invite ({})", r.error);
                                           raiseSocial(SocialCodes::inviteFailed, true);
                                           return;
                                       }
                                       // The link is stored before inviteReady is raised, so code
                                       // that reacts to it finds the new link and not an earlier
                                       // one.
                                       deepLinkUrl = link;
                                       raiseSocial(SocialCodes::inviteReady, true);
                                   });
    // Sent whatever the link service answers, so the event counts attempts and not finished links.
    sendAnalyticsEvent("SocialSentFriendInvite", "A", 0);
}

// Reports through deepLinkStatus and raises no social code: dynamicLinkListener polls that status
// and opens the matching window.
void CloudGet::createInviteDynLink() {
    device::cloud().buildShortLink(InviteLink::referral(device::saveFile().loadString(userIdKey)),
                                   [self = engine::Ref<CloudGet>(this)](platform::CloudResult r, std::string link) {
                                       if (!self) return;
                                       // Tested ahead of the general failure so that a cancelled
                                       // request keeps its own status, though dynamicLinkListener
                                       // shows the same window for both.
                                       if (r.outcome == platform::CloudOutcome::Cancelled) {
                                           deepLinkStatus = LinkStatus::cancelled;
                                           spdlog::error("CloudGet: the referral link was cancelled");
                                       } else if (!r.ok()) {
                                           deepLinkStatus = LinkStatus::failed;
                                           spdlog::error("CloudGet: no referral link ({})", r.error);
                                       } else {
                                           // The link goes in before the status turns to ready,
                                           // since ready is what tells others to use it.
                                           deepLinkUrl = link;
                                           deepLinkStatus = LinkStatus::ready;
                                       }
                                   });
}

void CloudGet::setDynamicLinkListener() {
    // Links that came before the handler wait for it in the platform.
    device::cloud().onLinkReceived([self = engine::Ref<CloudGet>(this)](const std::string& link) {
        if (self) self->OnDynamicLink(link);
    });
    dynamicLinkListenerAdded = true;
}

// Sorts a received link. A referral is kept in the save file; a friend invite becomes a pending
// request, unless the inviter is already a friend or is the player.
void CloudGet::OnDynamicLink(const std::string& link) {
    const std::optional<InviteLink> got = InviteLink::parse(link);
    if (!got) {
        spdlog::warn("CloudGet.OnDynamicLink: a friend invite without an inviter");
        return;
    }
    if (got->kind == InviteLink::Kind::Referral) {
        deepLinkStatus = LinkStatus::referralReceived;
        device::saveFile().saveString(dynamicLinkKey, got->value);
        return;
    }
    // Stands before the request fields are written, so a link from an existing friend leaves the
    // id and name of an earlier request alone.
    if (checkIfFriendIsAdded(link)) return;
    friendReqID = got->inviterId;
    friendReqName = got->inviterName;
    // The player's own link asks nothing of anyone.
    if (got->inviterId == boundUserId()) return;
    dynamicUrlSaved = got->value;
    // Without a SocialAspectLogic the request code goes on the social list instead of being
    // raised.
    if (SocialAspectLogic::instance)
        raiseSocial(SocialCodes::friendRequest, true);
    else
        addToSocialList(SocialCodes::friendRequest);
}

// Compares by inviter id, not by the whole link, so a friend who changed name is still recognised.
// With no dictionary the answer is false and the request goes on.
bool CloudGet::checkIfFriendIsAdded(const std::string& link) const {
    return friendsDict && friendsDict->contains(InviteLink::inviterOf(link));
}

// Puts the handledLink marker in memory and in the save file together, so neither still holds the
// link that was dealt with.
void CloudGet::resetdynamicUrlSavedString() {
    dynamicUrlSaved = std::string(handledLink);
    device::saveFile().saveString(dynamicLinkKey, handledLink);
}

} // namespace paw
