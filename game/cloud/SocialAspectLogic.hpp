#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Text.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::engine {
class Image;
class RectTransform;
} // namespace paw::engine

namespace paw {

class AdsNetworkListenerEnergy;
class DogPlayLogic;
class MainButtonsLogic;
class friendInfoWindowSentLink;
class giftInfoLogic;
class giftTemplate;
class itemBuyTemplate;

// The social hub, on the home's object "SocialAspect_NON". It drives the friends-screen tutorial
// with a step counter of its own (SocialAspectLogic.cpp); Zaru's part of each step is the guide's.
class SocialAspectLogic : public engine::Component {
public:
    static constexpr std::string_view objectName = "SocialAspect_NON";
    // The name sign on the house outdoors.
    static constexpr std::string_view houseSignName = "SignedInHouseText";
    // Preference: 1 once the friends tutorial reached its step 8.
    static constexpr std::string_view socialTutorialKey = "socialTutorial";
    static constexpr std::string_view starterTimer = "socialTutorialStarter";
    static constexpr int homeScene = 3;

    // The tutorial's overlay template; its first child tells what an invited friend has to do.
    engine::Prefab tutorialGeneralFab;
    // The friends tutorial's step, 0 while idle.
    int currentTutPosition = 0;
    bool socialTutorialRunning = false;
    engine::Ref<engine::GameObject> socialTutorialObject;

    // 0 moves to the next step, another number to that step.
    void socialTutorial(int forcePosition);
    // Sets a forced step at once, then runs it (or the next step) after `delay`.
    void socialTutorialStarter(float delay, int forcePosition);
    // Every activity stop: a running friends tutorial ends, Zaru leaves.
    void safetySocialTutorialCancel();
    // A friend made while the friends tutorial runs ends it: Zaru would go on asking for one.
    void endSocialTutorialForNewFriend();

    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        SocialAspectLogic* instance = nullptr;
    };
    // The first hub of the scene; a later one leaves it in place.
    static inline engine::StateField<&PerGame::instance> instance;
    // The label with the player's name as friends see it; set in the scene.
    engine::Ref<engine::Text> playerNameId;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override;

    // ---- the social codes (social/SocialAspectCodes.cpp) ----
    // The cloud hub's outcomes arrive here.
    void changeSocialStatus(int statusSet, const std::string& optionalInfo);
    void socialChangeVoid(int value, const std::string& optionalInfo);
    // Replays what waited for a hub; a signed-in player past the tutorial keeps only 15 or 4.
    void checkAndRunSocial();
    // Entering the outdoors: the meter refreshed and the queue replayed without the gift codes.
    void onSwitchHouseSetItemsSocialWdelay();
    void onEndTutorialCheckIfFriendInvite();
    // Calls passVoid(stringA, intB) after `delay` seconds.
    void runVoidWithDelay(std::function<void(const std::string&, int)> passVoid, std::string stringA,
                          int intB, float delay);
    // Received gifts are placed again on the next visit outdoors.
    void resetOnceDoOnCloud() { onceDo = false; }

    // ---- the friends (social/SocialAspectFriends.cpp) ----
    void onSendNaughtyGiftBtnClick();
    void onSendNewFriendInviteBtnClick();
    void onSendGiftBtnClick();
    void onSendWalkInviteBtnClick();
    void afterPreviewDoOnClickDo(int actionID);
    void deletePreviewWindow();
    // The friend list with its no-friends panel, only while there are no friends.
    void onPreviewSendInviteToFriends();
    void selectFriendWindow(int previewID);
    void createFriendList();
    std::string getFriendNameFromID(const std::string& friendID);
    // The text after the first "=", or all of it.
    static std::string ExtractStringAfterEqualSign(const std::string& input);
    void onFriendClick(const std::string& friendID);
    void friendAcceptedRequestInfo(bool success, const std::string& playerName);
    void opeNewFriendAcceptDeny(bool tutDoneForce);
    void acceptFriendRequest(bool accept);
    void showSignInToFriendUp(bool tutorialDone);
    void showSignInToFriendUpOnOKclick(int pass);
    void showSignInCall();
    void onSendNewFriendInvite();
    void sendDynamicLink();
    void onClickRemoveFriend();
    void onDeleteFriendDelay();
    void delayedOnDeletedFriend();

    // ---- the friends meter (social/SocialAspectMeter.cpp) ----
    void updateFriendsMeter(bool forceUpdate);
    // True when a friend's reward waits and is about to show.
    bool onNewRewardForNewFriendShow();
    void showRewardFriendsNew();
    void fillFriendRewardLabels();

    // ---- gifts (gifts/SocialAspectGifts.cpp, SocialAspectGiftsOutdoors.cpp) ----
    // At most this many received entries lie outdoors at once, the i-th placed i steps late.
    static constexpr int mostGiftsPlaced = 19;
    static constexpr float giftPlacementStep = 0.1f;
    // A sender who is no friend, or a key without one.
    static constexpr std::string_view unknownSender = "Quibbo :)";
    void onClickSendGiftOpen();
    void createGiftItemsForChoice();
    void stockUpdateOnClick();
    // The picture of a catalogue item; the colour it is drawn in.
    static std::string getImgForItem(int item);
    static std::uint32_t giftColorOf(int item);
    void onGiftSelectClick(int GiftID, giftTemplate& objectPass);
    void setBuyGiftForFriendWindow();
    void buyGiftForFriendOnClickBuy();
    void onSendGiftToFriend(int GiftIDpass, int colorPass);
    void onSendGiftToFriendConfirm(const std::string& extraInfo);
    void spawnGiftsSocialItemsFromDictionaryInOutdoors();
    void spawnGift(const std::string& keyDelete, const std::vector<std::int32_t>& intArray);
    bool onNewGiftClick(int giftItemID, const std::vector<int>& giftQuantity, const std::string& giftFriendNameID,
                        const std::string& giftSprite, std::uint32_t giftColor, const std::string& keyDelete);
    void onNewGiftClickBox(engine::GameObject& gameObj);
    void youHaveTheseGiftsOnOpenBox();
    static void addSpecialItemsFlowerBut(int item);
    // The sender named by a received key.
    std::string senderName(const std::string& key);

    // ---- pranks and messages (gifts/SocialAspectPranks.cpp) ----
    void onSelectNaughtyItem(int itemID);
    void onClickNaughtyItemSelectMessage();
    void onClickNaughtyItemSelectAnonymousMessage();
    void onConfirmMessage(const std::vector<int>& message);
    void onClickBtnNaughtyItemsSendBuyCoins(const std::string& colorID, int itemID);
    void onClickBtnNaughtyItemsSendWatchAdd(const std::string& colorID, int itemID);
    void sendNaughtyItemNow();
    void spawnNaughtyItem(const std::string& keyDelete, const std::vector<std::int32_t>& intArray);
    void setNaughtyItemColor(int giftID, int quantity, engine::GameObject& pass);
    void onMessageRecievedClick(const std::string& keyDelete, const std::vector<std::int32_t>& data,
                                int giftItemID);
    void onMessageOkReadClick(const std::string& keyDelete);
    void showTrashbinOnPickupNaughty();

    // ---- walks with a friend (walks/SocialAspectWalks.cpp) ----
    // Save-file int: 1 once the player accepted a walk invitation, which ends the hint outdoors.
    static constexpr std::string_view socialClickedKey = "socialClicked";
    static constexpr std::string_view joinedParty = " has joined the party :)";
    // Invites the active friend.
    void onSelectWalkSend();
    // The walk-invitations button: the invitations window with its list.
    void onSocialInfoClickMainActivity();
    // One row per waiting invitation of a friend.
    void buildWalkInvitesList();
    void onClickAcceptInviteWalk(const std::string& inviterID);
    void onClickDenyInviteWalk(const std::string& inviterID);
    // Declines every waiting invitation.
    void deleteAllWalkInvites();
    // The walk's party list shown.
    void buildPartyMembersWalk();
    void showNewPlayerHasBeenAddedRealWalk(const std::string& playerName);
    // The walk's party time ran out: its rows go and the list hides.
    void endWalkPartyOnTimeLimit();

    // The house's sign outdoors names the signed-in player (green) or says nobody is (red); a running
    // tutorial moves on with the sign-in (SocialAspectHouseSign.cpp).
    void setSignedInHouseSign();
    // The player-name label: the stored or the game service's name in green, or "not signed in" in red.
    void setSignedInLocal();
    // The friend list's close button: a tutorial waiting at the send-invite or sign-in step ends.
    void onCloseFriendWindowTutorialCancel();

    // ---- state shared by the social features ----
    // The home's hub; the walk's is not.
    bool isMainActivity = true;
    std::string language;
    int numberOfFriends = 0;
    // The count last shown on the meter.
    int setFriends = 0;
    std::string activeFriend;
    engine::Ref<engine::GameObject> activePreviewWindow;
    // 0 mischievous item, 1 add a friend, 2 gift, 3 walk invitation.
    int activePreviewActionID = -1;
    int giftID = 0;
    bool onceDo = false;
    // The gift choice is built once.
    bool doOnce = false;
    // The received keys already placed by the running placement.
    std::optional<std::vector<std::string>> socialItemsGenerated;
    engine::Ref<giftTemplate> activeGift;
    // The prank being paid: its id, its colour as text, a message's emoji, and its buy window.
    int itemID = 0;
    std::string extraInfo;
    std::vector<int> message;
    engine::Ref<engine::GameObject> itemBuyWindow;

    // ---- the gift and prank windows, set in the scene ----
    engine::Ref<engine::GameObject> sendGiftWindow_NOFF, parentGiftChoice, windowBuyGiftForFriend,
        confirmSendGift_NOFF, GiftsDropPosition, youHaveNewGift_NOFF, newGiftInfoParent, giftBoxNewRecieved;
    engine::Prefab giftChoiceTemplate, newGiftFromFriendFab, newGiftInfo;
    engine::Ref<engine::Text> coinsTextBuy;
    engine::Ref<engine::Image> giftBuyImage;
    engine::Ref<giftInfoLogic> confirmGiftLogic;
    engine::Prefab itemBuyTemplateFab, EmojiKeyboard_NOFF, EmojiMessageDrop_NOFF, EmojiMessage_NOFF,
        NaughtyItem_Chick, naughtyItemPoopFab;
    engine::Ref<AdsNetworkListenerEnergy> adsNetworkListenerEnergyS;
    engine::Ref<DogPlayLogic> dogPlayLogicS;

    // ---- windows and templates, set in the scene ----
    engine::Ref<engine::GameObject> PlsWait_Loading_NOFF, successInfoWindow_NOFF;
    engine::Ref<engine::Text> infoWindowSucces_Text;
    engine::Ref<friendInfoWindowSentLink> extraInfoAfterSentLinkFriend_NOFF;
    engine::Ref<engine::GameObject> newSocialInfoBtn, newInviteWindow_NOFF, newInviteInfoParent,
        inviteAcceptedFromFriend_NOFF, showPartyMembersS;
    // An invitation's row, and the walk's notice that a friend joined the party.
    engine::Prefab newInviteInfo, NoticeWindowSocialOK;
    engine::Ref<engine::Text> friendAcceptedInfoText;
    engine::Ref<engine::GameObject> FriendsWindow_NOFF, SendFirstInvite_NOFF, SelectAfriend_NOFF,
        sendInvitesReward_NOFF, FriendFabParentSetTo, WindowFriendDo_NOFF, WindowNaughtySend_NOFF,
        youGotAnewFriend_NOFF, newFriendRequestWindow_NOFF, FriendsMeter;
    engine::Ref<engine::RectTransform> rectyScrool;
    engine::Ref<engine::Text> youGotAnewFriendText, newFriendNameTxt;
    engine::Prefab FriendFab, noticeNewFriendSignInOK, SendNaughtyPreviewWindow_NOFF,
        AddFriendPreviewWindow_NOFF, SendGiftPreviewWindow_NOFF, WalkPreviewWindow_NOFF;
    engine::Ref<engine::GameObject> noticeNewFriendSignInOKref;
    // Labels the hub fills at its first frame; those a scene lacks stay unset.
    engine::Ref<engine::Text> SocialMainInfoTxt, sendFirstInviteTxt, SocialInfoTxt, SendGiftTxt, SendWalkTxt,
        SendGiftTxtBtn, RemoveFriendTxt, InfoLooseSentTxt, acceptText, confirmSendBtn, denyText, newFriendTxt,
        walkInvitesText, FriendAcceptedWalkInviteTxt, cancelSendBtn, youRecievedAnewGiftTxt,
        extraInfoAfterSentLinkFriendTxt;
    // The home's buttons, with the pet and the activity stopper; none in the walk.
    engine::Ref<MainButtonsLogic> mainButtonsLogic;

private:
    // Sends giftID to the active friend; a failed send gives back what the prank cost.
    void sendToFriend(const std::string& extra, int refundOnFailure);
    // The prank's buy window, a fresh one in place of one still open.
    itemBuyTemplate* openBuyWindow();
    void openKeyboard(int letter);
    // Counts the day's prank and sends it.
    void sendPrank(int refundOnFailure);
    // The friend rewards taken when this hub last handed one on; while no other was taken since,
    // that one is still on its way to the reward window and a second would pay twice.
    int takenAtHandOn = -1;
    bool friendRewardOnItsWay() const;
    bool gateOpen(bool closingRun) const;
    void createTutorialOverlay();
    // A player's action moves a running tutorial: pending steps stop, `step` follows after `delay`.
    void moveTutorial(float delay, int step);
    // Cancels a pending call of that name and schedules it again.
    void restart(std::string_view name, float delay, std::function<void()> call);
    void openPreview(const engine::Prefab& preview, int actionID);
    // The friend list for an action with the panel that fits: no friends, pick one, or invite more.
    void showFriendListFor(int actionID);
    void showPleaseWait(bool on);
    void showSuccess();
    void showWentWrong();
    void walkInviteAccepted(std::string_view text);
    // Answers an invitation behind the please-wait overlay, which goes with the answer.
    void answerWalkInvite(const std::string& inviterID, int accept);
    void clearFriendRows();
    static bool inHome();
    std::string currentLanguage() const;
};

} // namespace paw
