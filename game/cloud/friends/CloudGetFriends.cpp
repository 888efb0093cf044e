// The local copy of the player's friends, kept whole in the save file after every change.
#include "game/cloud/CloudGet.hpp"

#include "game/cloud/SocialAspectLogic.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw {

namespace {
constexpr std::string_view kPlayerNumberPreference = "playerint";
} // namespace

// The stored map is loaded before the first insert, because saving replaces it whole; starting
// from an empty map would wipe the friends already saved.
void CloudGet::saveFriendID(const std::string& id, const std::string& name) {
    if (!friendsDict) friendsDict = device::saveFile().loadStringStringMap(friendsDictKey);
    // A friend already known keeps the name it has.
    if (!friendsDict->contains(id)) friendsDict->insert_or_assign(id, name);
    saveFriendsDictNOW();
}

void CloudGet::deleteLocalFriendID(const std::string& id) {
    if (friendsDict) friendsDict->erase(id);
    saveFriendsDictNOW();
}

void CloudGet::saveFriendsDictNOW() {
    device::saveFile().saveStringStringMap(friendsDictKey,
                                           friendsDict.value_or(platform::SaveFile::StringStringMap{}));
}

// The friends listener can report friends already known, so reward and message depend on the id
// being new. The insert comes before the count: with two friends stored, a third gives number 3.
void CloudGet::onNewFriendAdd(const std::string& friendName, const std::string& friendID) {
    if (!friendsDict) friendsDict = device::saveFile().loadStringStringMap(friendsDictKey);
    if (!friendsDict->contains(friendID)) {
        friendsDict->insert_or_assign(friendID, friendName);
        const int number = static_cast<int>(friendsDict->size());
        // By id: two friends of the same name each keep their reward.
        if (ReturnInfo* info = ReturnInfo::Instance()) info->friendsMeter_SetNewFriendRewards_Int(friendID, number);
        raiseSocial(SocialCodes::newFriend, listenerMayDeliver(), friendName);
    }
    saveFriendsDictNOW();
}

// The first name that is not empty wins: the game service's, then the saved one, then a numbered
// one.
std::string CloudGet::returnUserName() {
    std::string name = device::cloud().gameService().playerName();
    if (name.empty()) name = device::saveFile().loadString(playerNameKey);
    if (name.empty()) name = numberedFriendName();
    return name;
}

// Each call uses up a number. With nothing stored it returns "friend1" and leaves 2, so the next
// call returns "friend2".
std::string CloudGet::numberedFriendName() {
    platform::PreferenceStore& prefs = device::preferences();
    const int number = prefs.getInt(kPlayerNumberPreference, 1);
    prefs.setInt(kPlayerNumberPreference, number + 1);
    return "friend" + std::to_string(number);
}

// False does not lose a listener's result: raiseSocial queues the code instead, for instance while
// listenerPauseServerCloud is set.
bool CloudGet::listenerMayDeliver() const {
    return SocialAspectLogic::instance && isSignedIn() && !listenerPauseServerCloud;
}

} // namespace paw
