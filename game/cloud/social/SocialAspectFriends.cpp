// The friend side of the social hub: the preview windows of the four social actions, the friend
// list, friend requests, invitations by link and removing a friend.
#include "game/cloud/SocialAspectLogic.hpp"

#include "engine/objects/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/gifts/PlaceCopy.hpp"
#include "game/cloud/social/FriendSocialLogic.hpp"
#include "game/cloud/social/onClickPassAction.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/window/RichText.hpp"

#include <string>

namespace paw {

namespace {
using Codes = CloudGet::SocialCodes;
// The numbers travel through the preview buttons as action IDs, and showFriendListFor tests them
// as one range from naughty to walk. A new action must keep that range unbroken.
enum PreviewAction { naughty = 0, addFriend = 1, gift = 2, walk = 3 };

// The tutorial's steps the friend actions move it to, and after how long.
constexpr int kPreviewStep = 3, kPreviewButtonStep = 4, kSendInviteStep = 4, kSignInStep = 5, kLinkStep = 7;
constexpr float kPreviewMove = 0.75f, kPreviewButtonMove = 1.0f, kSignedInMove = 1.0f, kSignedOutMove = 0.75f;
constexpr float kRemovalRebuild = 1.0f;
constexpr engine::Vector3 kSignInNoticeAt{0, -330, 0};

// Null means there is no dictionary yet, which is not the same as a dictionary without friends.
// The pointer leads into CloudGet's own map, so fetch it anew for each use rather than keeping it.
const platform::SaveFile::StringStringMap* friends() {
    const CloudGet* cloud = CloudGet::instance;
    return cloud && cloud->friendsDict ? &*cloud->friendsDict : nullptr;
}

bool signedIn() {
    return CloudGet::instance && CloudGet::instance->isSignedIn();
}

// References left empty in a scene are skipped, which lets the same methods serve hubs that have
// only some of the windows.
void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

// Null until ReturnInfo and its texts are there; callers then leave the label as it is.
const CloudSocialTextsExtra* texts() {
    ReturnInfo* info = ReturnInfo::Instance();
    return info && info->languageClassExtra ? info->languageClassExtra.get() : nullptr;
}
} // namespace

std::string SocialAspectLogic::currentLanguage() const {
    // The hub outdoors reads it at its first frame, which may come after a code.
    if (!language.empty()) return language;
    // The answer isn't stored, so start still sets the language field itself.
    ReturnInfo* info = ReturnInfo::Instance();
    return info ? info->returnLanguage() : std::string();
}

void SocialAspectLogic::moveTutorial(float delay, int step) {
    // Without the cancel, a step asked for earlier could fire after this one and take the tutorial
    // back.
    cancelInvoke(starterTimer);
    socialTutorialStarter(delay, step);
}

void SocialAspectLogic::onSendNaughtyGiftBtnClick() {
    openPreview(SendNaughtyPreviewWindow_NOFF, naughty);
}

void SocialAspectLogic::onSendNewFriendInviteBtnClick() {
    openPreview(AddFriendPreviewWindow_NOFF, addFriend);
}

void SocialAspectLogic::onSendGiftBtnClick() {
    openPreview(SendGiftPreviewWindow_NOFF, gift);
}

void SocialAspectLogic::onSendWalkInviteBtnClick() {
    openPreview(WalkPreviewWindow_NOFF, walk);
}

// All four social actions open their window here. The copy's button brings actionID back to
// afterPreviewDoOnClickDo through onClickPassAction. The action holds a plain pointer to this hub,
// so the hub must live as long as the window can be clicked.
void SocialAspectLogic::openPreview(const engine::Prefab& preview, int actionID) {
    if (preview) {
        engine::GameObject& window = placeCopy(world(), preview, transform());
        if (auto* pass = window.getComponentInChildren<onClickPassAction>())
            pass->setOnClickActionMethod([this](int id) { afterPreviewDoOnClickDo(id); }, actionID);
        activePreviewWindow = &window;
    }
    // The tutorial moves on even when the scene has no preview set, so it can't get stuck on this
    // step.
    if (socialTutorialRunning) moveTutorial(kPreviewMove, kPreviewStep);
}

// The reference is cleared with the window, so later code such as the reward display won't reach
// for a destroyed one.
void SocialAspectLogic::deletePreviewWindow() {
    if (activePreviewWindow) world().destroy(*activePreviewWindow);
    activePreviewWindow.reset();
}

void SocialAspectLogic::afterPreviewDoOnClickDo(int actionID) {
    // Remembered for onFriendClick, which decides by it what a click on a friend's row opens.
    activePreviewActionID = actionID;
    showFriendListFor(actionID);
    if (socialTutorialRunning) moveTutorial(kPreviewButtonMove, kPreviewButtonStep);
}

// Acts only for a player without friends, or before the dictionary exists; the call then ends with
// the first-invite panel.
void SocialAspectLogic::onPreviewSendInviteToFriends() {
    const auto* map = friends();
    if (!map || map->empty()) showFriendListFor(addFriend);
}

void SocialAspectLogic::selectFriendWindow(int /*previewID*/) {
    onPreviewSendInviteToFriends();
}

void SocialAspectLogic::showFriendListFor(int actionID) {
    // All three hints go off first, so that exactly one is on at the end.
    show(sendInvitesReward_NOFF, false);
    show(SendFirstInvite_NOFF, false);
    show(SelectAfriend_NOFF, false);
    // An ID outside 0 to 3 leaves the window as it was, yet the hint below is still chosen: 7 with
    // friends present shows SelectAfriend_NOFF.
    if (actionID >= naughty && actionID <= walk) show(FriendsWindow_NOFF, true);
    const auto* map = friends();
    if (!map || map->empty())
        show(SendFirstInvite_NOFF, true);
    else if (actionID == addFriend)
        show(sendInvitesReward_NOFF, true);
    else
        show(SelectAfriend_NOFF, true);
}

// Everything under the parent is destroyed, not only friend rows, so nothing permanent may be
// placed there.
void SocialAspectLogic::clearFriendRows() {
    if (!FriendFabParentSetTo) return;
    for (engine::Transform* row : FriendFabParentSetTo->transform().children())
        world().destroy(row->gameObject());
}

void SocialAspectLogic::createFriendList() {
    clearFriendRows();
    const auto* map = friends();
    // Without a dictionary the rows are gone, but the count and the first-invite panel stay as
    // they were.
    if (!map) return;
    // Counted before the prefab test, so numberOfFriends is right even where no rows can be made.
    // setFriends is left alone, which lets updateFriendsMeter still notice the change.
    numberOfFriends = static_cast<int>(map->size());
    if (numberOfFriends == 0) {
        show(SendFirstInvite_NOFF, true);
        return;
    }
    show(SendFirstInvite_NOFF, false);
    if (!FriendFab || !FriendFabParentSetTo) return;
    for (const auto& [id, name] : *map) {
        engine::GameObject& row = placeCopy(world(), FriendFab, FriendFabParentSetTo->transform());
        if (auto* logic = row.getComponent<FriendSocialLogic>()) {
            logic->socialAspectLogicS = this;
            logic->setFriendID(id, name);
        }
    }
}

// Cuts at the first sign only: "id=ab" gives "ab", "a=b=c" gives "b=c", "id=" gives an empty
// string, and "ab" comes back whole.
std::string SocialAspectLogic::ExtractStringAfterEqualSign(const std::string& input) {
    const std::size_t at = input.find('=');
    return at == std::string::npos ? input : input.substr(at + 1);
}

// Takes a bare ID or one behind an equal sign, and returns an empty string for an unknown friend.
// It is more than a lookup: it refreshes numberOfFriends and hides the first-invite panel once
// there are friends.
std::string SocialAspectLogic::getFriendNameFromID(const std::string& friendID) {
    const std::string id = ExtractStringAfterEqualSign(friendID);
    const auto* map = friends();
    numberOfFriends = map ? static_cast<int>(map->size()) : 0;
    // This return also covers the null map, which is used without a test below.
    if (numberOfFriends == 0) return {};
    show(SendFirstInvite_NOFF, false);
    const auto found = map->find(id);
    return found == map->end() ? std::string() : found->second;
}

void SocialAspectLogic::onFriendClick(const std::string& friendID) {
    // Kept for the actions that follow in the opened window; onClickRemoveFriend deletes this
    // friend.
    activeFriend = friendID;
    // Away from home the last preview doesn't matter: a click opens the general friend window.
    if (!inHome()) {
        show(WindowFriendDo_NOFF, true);
        return;
    }
    switch (activePreviewActionID) {
    case naughty:
        show(WindowNaughtySend_NOFF, true);
        break;
    case addFriend:
        show(WindowFriendDo_NOFF, true);
        show(FriendsWindow_NOFF, true);
        break;
    case gift:
        onClickSendGiftOpen();
        break;
    case walk:
        onSelectWalkSend();
        break;
    default:
        break;
    }
}

void SocialAspectLogic::friendAcceptedRequestInfo(bool success, const std::string& /*playerName*/) {
    if (!youGotAnewFriend_NOFF) return;
    youGotAnewFriend_NOFF->setActive(true);
    if (youGotAnewFriendText)
        if (const auto* t = texts())
            youGotAnewFriendText->setText(
                std::string(t->youGotAnewFriendText(currentLanguage(), success ? 1 : 2)));
    // The picture is the fourth child, so a window with fewer children keeps its text and goes
    // without the mark.
    if (youGotAnewFriend_NOFF->childCount() > 3)
        if (auto* picture = youGotAnewFriend_NOFF->child(3).getComponent<engine::Image>())
            picture->setSprite(success ? "check_green" : "cross");
}

// Signed in, the request is shown and stops waiting. Signed out, it is listed again for a later
// replay, and the notice appears only if the tutorial is done or forced. During the tutorial the
// request is thus queued without a sign.
void SocialAspectLogic::opeNewFriendAcceptDeny(bool tutDoneForce) {
    if (signedIn()) {
        show(newFriendRequestWindow_NOFF, true);
        // The name comes from another player, so it is escaped to keep markup in it from
        // formatting the label.
        if (newFriendNameTxt)
            newFriendNameTxt->setText(platform::RichText::escape(CloudGet::friendReqName.get()));
        CloudGet::removeFromSocialList(Codes::friendRequest);
        return;
    }
    const bool tutorialDone = device::preferences().getInt(keys::tutDoneN) == 1;
    if (tutorialDone || tutDoneForce) showSignInToFriendUp(tutorialDone);
    CloudGet::addToSocialList(Codes::friendRequest);
}

void SocialAspectLogic::showSignInToFriendUp(bool /*tutorialDone*/) {
    // Each replay of a waiting request comes through here, so a notice still open blocks a second.
    // The reference outlives its object, hence the test for destroyed.
    if (noticeNewFriendSignInOKref && !noticeNewFriendSignInOKref->isDestroyed()) return;
    if (!noticeNewFriendSignInOK) return;
    engine::GameObject& notice = placeCopy(world(), noticeNewFriendSignInOK, transform(), kSignInNoticeAt);
    if (auto* pass = notice.getComponentInChildren<onClickPassAction>())
        pass->setOnClickActionMethod([this](int id) { showSignInToFriendUpOnOKclick(id); }, 0);
    if (notice.childCount() > 1)
        if (auto* label = notice.child(1).getComponent<engine::Text>())
            if (const auto* t = texts())
                label->setText(std::string(t->signInNewFriendNew(currentLanguage())));
    noticeNewFriendSignInOKref = &notice;
}

void SocialAspectLogic::showSignInToFriendUpOnOKclick(int /*pass*/) {
    showSignInCall();
}

void SocialAspectLogic::showSignInCall() {
    if (ReturnInfo* info = ReturnInfo::Instance()) info->notSignedInShow();
}

void SocialAspectLogic::acceptFriendRequest(bool accept) {
    if (!CloudGet::instance) return;
    if (!accept) {
        CloudGet::instance->resetdynamicUrlSavedString();
        return;
    }
    show(newFriendRequestWindow_NOFF, false);
    CloudGet::instance->saveFriendToDatabaseTask(CloudGet::friendReqID, CloudGet::friendReqName);
}

void SocialAspectLogic::onSendNewFriendInvite() {
    if (!ReturnInfo::checkForInternet()) {
        if (ReturnInfo* info = ReturnInfo::Instance()) info->noInternetShow();
        return;
    }
    // Only a tutorial standing at step 4 is moved: to step 7 after 1.0 s when signed in, or to
    // step 5 after 0.75 s when a sign-in is needed first.
    const bool atInviteStep = socialTutorialRunning && currentTutPosition == kSendInviteStep;
    if (signedIn()) {
        showPleaseWait(true);
        if (CloudGet::instance) CloudGet::instance->createInviteDynLinkSendFriendInviteTask();
        if (atInviteStep) moveTutorial(kSignedInMove, kLinkStep);
        return;
    }
    showSignInCall();
    if (atInviteStep) moveTutorial(kSignedOutMove, kSignInStep);
}

void SocialAspectLogic::sendDynamicLink() {
    const auto* t = texts();
    if (!t || !CloudGet::instance) return;
    const std::string lang = currentLanguage();
    const std::string title(t->inviteTitleShare(lang));
    const std::string text = title + "\n" +
                             t->inviteFriendsTextShare(lang, CloudGet::instance->returnUserName()) + "\n" +
                             CloudGet::deepLinkUrl.get();
    device::shareText(title, text);
}

void SocialAspectLogic::onClickRemoveFriend() {
    show(WindowFriendDo_NOFF, false);
    showPleaseWait(true);
    if (CloudGet::instance) CloudGet::instance->deleteFriend(activeFriend);
    // The rebuild doesn't wait for the cloud's answer. The friendRemoved code sets its own under
    // another name, so both may run, and the later one shows the list as it stands by then.
    restart("onDeleteFriendDelay", kRemovalRebuild, [this] { onDeleteFriendDelay(); });
}

void SocialAspectLogic::onDeleteFriendDelay() {
    createFriendList();
    updateFriendsMeter(true);
    CloudGet::removeFromSocialList(Codes::friendRequest);
}

void SocialAspectLogic::delayedOnDeletedFriend() {
    createFriendList();
    // Forced, because a removal may leave no friends, and an unforced update doesn't redraw for
    // zero.
    updateFriendsMeter(true);
}

} // namespace paw
