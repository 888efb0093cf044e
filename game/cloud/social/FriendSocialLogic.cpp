/*
 * Ties a list row to a friend: the id is kept unchanged for the tap, and only the displayed name
 * is escaped.
 */
#include "game/cloud/social/FriendSocialLogic.hpp"

#include "engine/ui/Text.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "platform/window/RichText.hpp"

namespace paw {

void FriendSocialLogic::setFriendID(const std::string& friendIDset, const std::string& friendName) {
    friendID = friendIDset;
    if (friendText) friendText->setText(platform::RichText::escape(friendName));
}

void FriendSocialLogic::onClickFriend() {
    // A row that was never filled passes an empty id.
    if (socialAspectLogicS) socialAspectLogicS->onFriendClick(friendID);
}

} // namespace paw
