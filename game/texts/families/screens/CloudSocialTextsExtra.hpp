#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string>
#include <string_view>

namespace paw {

// Texts of the sign-in, invitation and friends screens, and the data-deletion words that many
// dialogs borrow, that LanguageClassExtra holds.
class CloudSocialTextsExtra {
public:
    static std::span<const TextRow> textRows();

    // Sign-in and account
    std::string_view loginbtnset(std::string_view izberijezikan) const;
    std::string_view logoutbtn(std::string_view izberijezikan) const;
    std::string_view notsignedin(std::string_view izberijezikan) const;
    std::string_view loadingServer(std::string_view izberijezikan) const;
    // 1 and 2 stand around the player's name (2 starts with its blank), 3 is the warning's last
    // line; the empty text for any other number.
    std::string_view plsloginWithOther(std::string_view izberijezikan, int cifra) const;
    std::string_view pleaseEnableGameService(std::string_view izberijezikan) const;
    std::string_view gameServiceDisabledInfo(std::string_view izberijezikan) const;
    std::string_view somethingWentWrong(std::string_view izberijezikan) const;
    std::string_view somethingWentWrongTryAgain(std::string_view izberijezikan) const;

    // Invitation by link and its reward
    std::string_view winTranslate(std::string_view izberijezikan) const;
    std::string_view loginToStartSendingInvites(std::string_view izberijezikan) const;
    std::string_view inviteTextMain2(std::string_view izberijezikan) const;
    std::string_view completedInvites(std::string_view izberijezikan) const;
    std::string_view sendInvitesBtn(std::string_view izberijezikan) const;
    std::string_view checkInvites(std::string_view izberijezikan) const;
    std::string_view extraInfoInvite(std::string_view izberijezikan) const;
    std::string_view inviteTitleShare(std::string_view izberijezikan) const;
    std::string_view inviteTextShare(std::string_view izberijezikan) const;
    // The language's words with the name in the middle, as it stands (an empty name leaves the
    // two blanks around it side by side); the empty text for another code.
    std::string inviteFriendsTextShare(std::string_view izberijezikan, std::string_view friendName) const;
    std::string_view rewardInviteRecieved(std::string_view izberijezikan) const;
    std::string_view invitesForNewUsersOnly(std::string_view izberijezikan) const;
    std::string_view onlyNewPlayers(std::string_view izberijezikan) const;
    std::string_view mainTxtInviteInstructionsWindowFriendSide(std::string_view izberijezikan) const;
    // Steps 1 and 2; any other number gives the English second step, whatever the language.
    std::string_view textInstructions(std::string_view izberijezikan, int number) const;
    std::string_view plsrateusButton(std::string_view izberijezikan) const;

    // Social hub, friends, gifts and shared walks
    std::string_view SocialMainInfoTxt(std::string_view izberijezikan) const;
    std::string_view sendFirstInviteTxt(std::string_view izberijezikan) const;
    std::string_view SocialInfoTxt(std::string_view izberijezikan) const;
    std::string_view SendGiftTxt(std::string_view izberijezikan) const;
    std::string_view SendWalkTxt(std::string_view izberijezikan) const;
    std::string_view SendGiftTxtBtn(std::string_view izberijezikan) const;
    std::string_view removeFriendText(std::string_view izberijezikan) const;
    std::string_view InfoLooseSentTxt(std::string_view izberijezikan) const;
    std::string_view accept(std::string_view izberijezikan) const;
    std::string_view Deny(std::string_view izberijezikan) const;
    std::string_view newFriendRequest(std::string_view izberijezikan) const;
    std::string_view WalkInvites(std::string_view izberijezikan) const;
    std::string_view FriendAcceptedWalkInviteTxt(std::string_view izberijezikan) const;
    std::string_view youHaveAnewGift(std::string_view izberijezikan) const;
    std::string_view extraInfoAfterSentLinkFriend(std::string_view izberijezikan) const;
    // 1 when the friendship was saved; every other number gives the declined text.
    std::string_view youGotAnewFriendText(std::string_view izberijezikan, int acceptDeny) const;
    std::string_view signInNewFriendNew(std::string_view izberijezikan) const;
    std::string_view friendInfoWindowSentLinksetExtraInfo(std::string_view izberijezikan) const;
    std::string_view walkInviteSentLinksetExtraInfo(std::string_view izberijezikan) const;
    std::string_view titleFreeStuff(std::string_view izberijezikan) const;
    std::string_view clickForMoreInfo(std::string_view izberijezikan) const;
    // The name of a social gift in the language ReturnInfo::getLanguageInfo holds; the empty text
    // for another gift or while no language is set.
    std::string_view socialItemNames(int socialItem) const;

    // 1 the settings button, 2 and 6 the deletion warnings, 3 to 5 and 7 the dialog words yes, no,
    // confirm and cancel; the empty text for any other number.
    std::string_view deleteAllData(std::string_view izberijezikan, int cifra) const;
};

} // namespace paw
