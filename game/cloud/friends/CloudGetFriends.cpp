// The local copy of the player's friends, kept whole in the save file after every change.
#include "game/cloud/CloudGet.hpp"

#include "game/core/hub/DeviceAccess.hpp"
#include "platform/save/SaveFile.hpp"

namespace paw {

void CloudGet::saveFriendID(const std::string& id, const std::string& name) {
    if (!friendsDict) friendsDict = device::saveFile().loadStringStringMap(friendsDictKey);
    // A friend already known keeps the name it has.
    if (!friendsDict->contains(id)) friendsDict->insert_or_assign(id, name);
    saveFriendsDictNOW();
}

void CloudGet::saveFriendsDictNOW() {
    device::saveFile().saveStringStringMap(friendsDictKey,
                                           friendsDict.value_or(platform::SaveFile::StringStringMap{}));
}

} // namespace paw
