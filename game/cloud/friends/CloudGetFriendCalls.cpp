// Friendships are made and ended by the server's functions, for both players at once.
#include "game/cloud/CloudGet.hpp"

#include "engine/objects/Ref.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/save/SaveFile.hpp"

#include <spdlog/spdlog.h>

#include <map>

namespace paw {

// Sends both ids and both names, so the server has what it needs to record the friendship on each
// side. The answer reaches the player through raiseSocial, not through a return value.
void CloudGet::saveFriendToDatabaseTask(const std::string& inviterID, const std::string& inviterName) {
    const std::map<std::string, platform::Cloud::Value> args{
        {"yourID", device::saveFile().loadString(userIdKey)},
        {"yourName", returnUserName()},
        {"inviterID", inviterID},
        {"inviterName", inviterName},
    };
    device::cloud().call("saveFriend", args, [self = engine::Ref<CloudGet>(this)](platform::CloudResult r, std::string) {
        if (!self) return;
        if (r.outcome == platform::CloudOutcome::Failure) {
            spdlog::warn("CloudGet.saveFriendToDatabaseTask: {}", r.error);
            raiseSocial(SocialCodes::acceptFailed, true);
        } else {
            // The friend is recorded when the listener brings it, under the name the server keeps,
            // not the one the link carried.
            raiseSocial(SocialCodes::accepted, SocialAspectLogic::instance && self->isSignedIn());
        }
        // Runs after either outcome, not just after an accepted invitation.
        self->resetdynamicUrlSavedString();
    });
}

// The local copy is changed in the callback, so the friend stays listed until the server has
// answered.
void CloudGet::deleteFriend(const std::string& friendID) {
    deleteFriendId = friendID;
    const std::map<std::string, platform::Cloud::Value> args{
        {"yourID", device::saveFile().loadString(userIdKey)},
        {"friendID", friendID},
    };
    device::cloud().call("deleteFriend", args,
                         [self = engine::Ref<CloudGet>(this), friendID](platform::CloudResult r, std::string) {
                             if (!self) return;
                             if (!r.ok()) spdlog::warn("CloudGet.deleteFriend: {}", r.error);
                             // Passing true is fine without a hub: raiseSocial checks for one and
                             // queues the code if there is none.
                             raiseSocial(SocialCodes::friendRemoved, true);
                             // Once the id is gone from friendsDict, a removal event arriving
                             // later from the friends listener finds nothing and raises no second
                             // code.
                             self->deleteLocalFriendID(friendID);
                         });
}

} // namespace paw
