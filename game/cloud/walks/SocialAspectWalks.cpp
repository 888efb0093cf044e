// The hub's side of walks with a friend: sending an invitation, the list of received ones with
// accept and deny, and the walk's party list.
#include "game/cloud/SocialAspectLogic.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/gifts/PlaceCopy.hpp"
#include "game/cloud/gifts/giftInfoLogic.hpp"
#include "game/cloud/walks/showPartyMembers.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/window/RichText.hpp"

#include <string>
#include <vector>

namespace paw {

namespace {
using Codes = CloudGet::SocialCodes;
constexpr float kInviteRowScale = 1.75f;

// Null both when the object is unset and when it carries no showPartyMembers, so callers need only
// one test.
showPartyMembers* partyList(const engine::Ref<engine::GameObject>& object) {
    return object ? object->getComponent<showPartyMembers>() : nullptr;
}
} // namespace

// Both refusals come before the overlay goes up, so an early return leaves nothing to take down.
// Without a ReturnInfo instance the refusal is silent.
void SocialAspectLogic::onSelectWalkSend() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!ReturnInfo::checkForInternet()) {
        if (info) info->noInternetShow();
        return;
    }
    // A missing CloudGet is reported the same way as a signed-out player, and the send below
    // relies on this test for its pointer.
    if (!CloudGet::instance || !CloudGet::instance->isSignedIn()) {
        if (info) info->notSignedInShow();
        return;
    }
    showPleaseWait(true);
    if (WindowFriendDo_NOFF) WindowFriendDo_NOFF->setActive(false);
    // 11 hides the overlay; a failure must too.
    CloudGet::instance->walkInviteSend(activeFriend, [hub = engine::Ref<SocialAspectLogic>(this)](bool sent) {
        // The callback can outlive this call, so the hub is held as a Ref and tested before use.
        if (hub && !sent) hub->showPleaseWait(false);
    });
}

void SocialAspectLogic::onSocialInfoClickMainActivity() {
    if (newInviteWindow_NOFF) newInviteWindow_NOFF->setActive(true);
    buildWalkInvitesList();
}

// Rebuilds the list from nothing: old rows are destroyed, then each host whose id resolves to a
// friend's name gets a row. Hosts "a", "" and "b" with only "a" a friend give one row.
void SocialAspectLogic::buildWalkInvitesList() {
    if (newInviteInfoParent) {
        for (engine::Transform* row : newInviteInfoParent->transform().children())
            world().destroy(row->gameObject());
        // Working on a copy keeps the loop valid should the shared list change while rows are
        // built.
        const std::vector<std::string> hosts = CloudGet::walkHostsInvitors;
        for (const std::string& id : hosts) {
            // Only friends' invitations: a removed friend's stays waiting, unlisted.
            const std::string name = id.empty() ? std::string() : getFriendNameFromID(id);
            if (name.empty() || !newInviteInfo) continue;
            engine::GameObject& row =
                placeCopy(world(), newInviteInfo, newInviteInfoParent->transform(), {}, kInviteRowScale);
            if (auto* info = row.getComponent<giftInfoLogic>()) {
                info->socialAspectLogicS = this;
                info->setWalkInviteInfo(name, id);
            }
        }
    }
    // Runs even when no parent is set and no row was built. This method leaves walkHostsInvitors
    // itself alone, so opening the list again can show the same hosts.
    CloudGet::removeFromSocialList(Codes::walkInvite);
}

// Common path of accept and deny, told apart by the code in `accept`. The overlay comes down on
// either result, unlike in onSelectWalkSend, where only a failure lowers it. Without CloudGet the
// method returns before raising it, as no reply would come to lower it.
void SocialAspectLogic::answerWalkInvite(const std::string& inviterID, int accept) {
    if (!CloudGet::instance) return;
    showPleaseWait(true);
    CloudGet::instance->walkInviteAccept(inviterID, accept, [hub = engine::Ref<SocialAspectLogic>(this)](bool) {
        if (hub) hub->showPleaseWait(false);
    });
}

void SocialAspectLogic::onClickAcceptInviteWalk(const std::string& inviterID) {
    answerWalkInvite(inviterID, Codes::walkYes);
    // Written without waiting for the reply. showClickOnSocial reads the same key, and a value
    // other than 0 ends its hint.
    ReturnInfo::E3saveInt(socialClickedKey, 1);
}

// Leaves socialClickedKey alone, so a denial does not end the hint.
void SocialAspectLogic::onClickDenyInviteWalk(const std::string& inviterID) {
    answerWalkInvite(inviterID, Codes::walkNo);
}

// Denies every listed host, including those buildWalkInvitesList skips for want of a friend's
// name, with neither overlay nor callback.
void SocialAspectLogic::deleteAllWalkInvites() {
    const std::vector<std::string> hosts = CloudGet::walkHostsInvitors;
    if (CloudGet::instance)
        for (const std::string& id : hosts)
            CloudGet::instance->walkInviteAccept(id, Codes::walkNo);
    CloudGet::removeFromSocialList(Codes::walkInvite);
}

// Only activates the object; the rows come from showPartyMembers itself, in start and
// addNewPartyMember.
void SocialAspectLogic::buildPartyMembersWalk() {
    if (showPartyMembersS) showPartyMembersS->setActive(true);
}

void SocialAspectLogic::showNewPlayerHasBeenAddedRealWalk(const std::string& playerName) {
    if (!NoticeWindowSocialOK) return;
    engine::GameObject& notice = placeCopy(world(), NoticeWindowSocialOK, transform());
    // The label is the second child, index 1, so the prefab needs at least two children; otherwise
    // the notice appears with its text unchanged. The name is escaped so that markup in it is
    // shown as plain text.
    if (notice.childCount() > 1)
        if (auto* label = notice.child(1).getComponent<engine::Text>())
            label->setText(platform::RichText::escape(playerName) + std::string(joinedParty));
}

void SocialAspectLogic::endWalkPartyOnTimeLimit() {
    // Clears the rows only; the component's addedMembers keeps its ids.
    if (showPartyMembers* list = partyList(showPartyMembersS)) list->removePartyMembers();
    if (showPartyMembersS) showPartyMembersS->setActive(false);
}

} // namespace paw
