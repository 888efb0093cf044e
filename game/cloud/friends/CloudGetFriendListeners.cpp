// The listeners on the player's own nodes: friends, gifts and walk invitations.
#include "game/cloud/CloudGet.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "platform/cloud/Cloud.hpp"

#include <limits>

namespace paw {

namespace {
// Gifts and walk invitations come a few at a time: the first ten children are enough.
constexpr int kChildWindow = 10;
// Every friend: a window of the first ten would hide the eleventh and report a friend pushed out
// of it as removed.
constexpr int kWholeNode = std::numeric_limits<int>::max();
} // namespace

void CloudGet::onDatabaseChangeListenerGiftsFriends(const std::string& userId) {
    if (cloudAppNull) return;
    yourId = userId;
    if (listenersAded) return;
    platform::Cloud& cloud = device::cloud();
    const auto db = cloud::Database::Main;
    const std::string own = userId;
    auto handler = [this](void (CloudGet::*member)(const cloud::Snapshot&)) {
        return [self = engine::Ref<CloudGet>(this), member](const cloud::Snapshot& s) {
            if (self) ((*self).*member)(s);
        };
    };
    userListeners = {
        cloud.listenFirstChildren(db, own + "/friends", kWholeNode, handler(&CloudGet::handleOnNewFriendsChild),
                                  handler(&CloudGet::handleOnRemovedFriendsChild)),
        cloud.listenFirstChildren(db, own + "/gifts", kChildWindow, handler(&CloudGet::handleOnNewGiftChild),
                                  nullptr),
        cloud.listenFirstChildren(db, own + "/walk/" + own, kChildWindow,
                                  handler(&CloudGet::handleOnNewWalkChildParty), nullptr),
        cloud.listenFirstChildren(db, own + "/walk", kChildWindow, handler(&CloudGet::handleOnNewWalkChildHost),
                                  nullptr),
    };
    listenersAded = true;
}

void CloudGet::removeAllListenersOnSignOut() {
    for (const platform::Cloud::ListenerId id : userListeners)
        device::cloud().removeListener(id);
    userListeners.clear();
    listenersAded = false;
}

void CloudGet::handleOnNewFriendsChild(const cloud::Snapshot& friendNode) {
    if (!friendNode.exists()) return;
    // The name as the player typed it, without the JSON quotes around a text.
    onNewFriendAdd(friendNode.valueText(), friendNode.key());
}

void CloudGet::handleOnRemovedFriendsChild(const cloud::Snapshot& friendNode) {
    if (!friendNode.exists()) return;
    const std::string id = friendNode.key();
    deleteFriendId = id;
    if (!friendsDict || !friendsDict->contains(id)) return;
    raiseSocial(SocialCodes::friendRemoved, listenerMayDeliver());
    deleteLocalFriendID(id);
}

} // namespace paw
