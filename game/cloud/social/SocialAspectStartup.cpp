// The hub's first frame: its fixed texts, the meter's reward labels and the friend list.
#include "game/cloud/SocialAspectLogic.hpp"

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <string>

namespace paw {

namespace {
constexpr int kCancelWord = 7;

// Pairs a label of the hub with the function that gives its text, both as member pointers. A new
// fixed text then needs only a row in the table, not a line in start.
struct FixedText {
    engine::Ref<engine::Text> SocialAspectLogic::*label;
    std::string_view (CloudSocialTextsExtra::*text)(std::string_view) const;
};

// The order of rows has no meaning, and a text may serve several labels, as accept does for two.
constexpr FixedText kFixedTexts[] = {
    {&SocialAspectLogic::SocialMainInfoTxt, &CloudSocialTextsExtra::SocialMainInfoTxt},
    {&SocialAspectLogic::sendFirstInviteTxt, &CloudSocialTextsExtra::sendFirstInviteTxt},
    {&SocialAspectLogic::SocialInfoTxt, &CloudSocialTextsExtra::SocialInfoTxt},
    {&SocialAspectLogic::SendGiftTxt, &CloudSocialTextsExtra::SendGiftTxt},
    {&SocialAspectLogic::SendWalkTxt, &CloudSocialTextsExtra::SendWalkTxt},
    {&SocialAspectLogic::SendGiftTxtBtn, &CloudSocialTextsExtra::SendGiftTxtBtn},
    {&SocialAspectLogic::RemoveFriendTxt, &CloudSocialTextsExtra::removeFriendText},
    {&SocialAspectLogic::InfoLooseSentTxt, &CloudSocialTextsExtra::InfoLooseSentTxt},
    {&SocialAspectLogic::acceptText, &CloudSocialTextsExtra::accept},
    {&SocialAspectLogic::confirmSendBtn, &CloudSocialTextsExtra::accept},
    {&SocialAspectLogic::denyText, &CloudSocialTextsExtra::Deny},
    {&SocialAspectLogic::newFriendTxt, &CloudSocialTextsExtra::newFriendRequest},
    {&SocialAspectLogic::walkInvitesText, &CloudSocialTextsExtra::WalkInvites},
    {&SocialAspectLogic::FriendAcceptedWalkInviteTxt, &CloudSocialTextsExtra::FriendAcceptedWalkInviteTxt},
    {&SocialAspectLogic::youRecievedAnewGiftTxt, &CloudSocialTextsExtra::youHaveAnewGift},
    {&SocialAspectLogic::extraInfoAfterSentLinkFriendTxt,
     &CloudSocialTextsExtra::extraInfoAfterSentLinkFriend},
};
} // namespace

void SocialAspectLogic::start() {
    ReturnInfo* info = ReturnInfo::Instance();
    // Read before the labels are filled, since each text function is given this language.
    if (info) language = info->returnLanguage();
    // Without the texts the labels keep what the scene gave them, and the rest of the start still
    // runs.
    if (info && info->languageClassExtra) {
        const CloudSocialTextsExtra& texts = *info->languageClassExtra;
        for (const FixedText& fixed : kFixedTexts)
            if (const engine::Ref<engine::Text>& label = this->*fixed.label)
                label->setText(std::string((texts.*fixed.text)(language)));
        // Outside the table because deleteAllData also takes a word's number, which the table's
        // signature has no room for.
        if (cancelSendBtn) cancelSendBtn->setText(std::string(texts.deleteAllData(language, kCancelWord)));
    }
    // Friends who accepted a walk before any hub existed were only put into partyMembers, so their
    // list is built now.
    if (!isMainActivity && !CloudGet::partyMembers->empty()) buildPartyMembersWalk();
    if (isMainActivity) fillFriendRewardLabels();
    createFriendList();
}

void SocialAspectLogic::onEnable() {
    // Back to the origin, so the list doesn't reopen where it was last scrolled to.
    if (rectyScrool) rectyScrool->setAnchoredPosition({0, 0});
    setSignedInLocal();
}

} // namespace paw
