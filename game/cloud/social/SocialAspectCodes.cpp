// What the hub shows for each social code, and the replays of the codes that waited for it.
#include "game/cloud/SocialAspectLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/links/friendInfoWindowSentLink.hpp"
#include "game/cloud/walks/showPartyMembers.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace paw {

namespace {
using Codes = CloudGet::SocialCodes;
constexpr int kWalkInvite = Codes::walkInvite;
constexpr int kGiftDelivered = 8, kGiftsTaken = 9, kGiftsTakenFailed = 10, kGiftFailed = 69;
// The codes entering the outdoors drops: the visit places received gifts itself.
constexpr int kFirstGiftCode = 7, kLastGiftCode = 10;
// The tutorial's failure line, and how long Zaru says it before the tutorial goes on.
constexpr int kFailedStep = 69;
constexpr float kAfterFailure = 4.5f;

constexpr std::string_view kAnalyticsPrefix = "SocialAspectUsage_";
constexpr std::string_view kSpawnGifts = "spawnGiftsSocialItemsFromDictionaryInOutdoors";
constexpr float kSpawnAfterCode = 0.2f, kSpawnOnVisit = 0.45f;
constexpr float kListAfter = 0.5f, kMeterAfter = 0.65f, kRewardAfter = 1.0f, kRebuildAfterRemoval = 1.0f;
// The same in every language.
constexpr std::string_view kPlayerAcceptedWalk =
    "Invitation accepted! Time to start walking :) \n Click on the button and start walking!";
constexpr std::string_view kFriendAcceptedWalk =
    "Your walk invitation was accepted :) \n Click on the button and start walking!";

// A linear search is enough here, and an empty list simply gives false.
bool contains(const std::vector<int>& list, int code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// Of 15 and 4, only the first that waited stays.
void keepOnlyWalkOrRequest() {
    // Both answers are taken before deleteListSocial, since afterwards there would be nothing left
    // to find. The walk invitation wins whatever the order: {4, 9, 15} leaves 15, {9, 4} leaves 4,
    // and {9} leaves nothing.
    const std::vector<int>& list = CloudGet::socialList;
    const bool walk = contains(list, kWalkInvite), request = contains(list, Codes::friendRequest);
    CloudGet::deleteListSocial();
    if (walk)
        CloudGet::addToSocialList(kWalkInvite);
    else if (request)
        CloudGet::addToSocialList(Codes::friendRequest);
}

// False as well while no CloudGet exists, so callers need no null test of their own.
bool signedIn() {
    return CloudGet::instance && CloudGet::instance->isSignedIn();
}

// A missing object or one without an Animator is passed over, so a scene may leave either out.
void setTrigger(engine::GameObject* object, std::string_view trigger) {
    if (!object) return;
    if (auto* animator = object->getComponent<engine::Animator>()) animator->setTrigger(trigger);
}
} // namespace

// CloudGet's walk listeners come in here. The code is handled at once and the waiting list is not
// consulted.
void SocialAspectLogic::changeSocialStatus(int statusSet, const std::string& optionalInfo) {
    socialChangeVoid(statusSet, optionalInfo);
}

// Live codes and replayed ones both end here. Some branches change CloudGet::socialList, so a
// caller walking that list must walk a copy.
void SocialAspectLogic::socialChangeVoid(int value, const std::string& /*optionalInfo*/) {
    switch (value) {
    // The dictionary is saved and the window shown first, then the case runs on into accepted for
    // the refresh that both codes share.
    case Codes::newFriend:
        if (CloudGet::instance) CloudGet::instance->saveFriendsDictNOW();
        friendAcceptedRequestInfo(true, {});
        [[fallthrough]];
    case Codes::accepted:
        endSocialTutorialForNewFriend();
        // The delays keep an order: the list at 0.5 s, the meter at 0.65 s, the reward at 1.0 s.
        // Going through restart, a second code within that time moves the refresh back instead of
        // doubling it.
        restart("createFriendList", kListAfter, [this] { createFriendList(); });
        restart("updateFriendsMeter", kMeterAfter, [this] { updateFriendsMeter(false); });
        if (isMainActivity)
            restart("onNewRewardForNewFriendShow", kRewardAfter, [this] { onNewRewardForNewFriendShow(); });
        break;
    case Codes::acceptFailed:
    case kGiftFailed:
        showWentWrong();
        break;
    case Codes::friendRequest:
        CloudGet::deepLinkStatus = 0;
        // This call takes code 4 off the waiting list or puts it on again, depending on whether
        // the player is signed in.
        opeNewFriendAcceptDeny(false);
        break;
    case Codes::inviteReady:
        // The link is shared first, from the CloudGet::deepLinkUrl of that moment, so the address
        // must be in place before this code is raised.
        sendDynamicLink();
        CloudGet::deepLinkStatus = 0;
        if (!socialTutorialObject || socialTutorialObject->isDestroyed()) createTutorialOverlay();
        // Tested again after the creation, because there may still be no overlay, or one without
        // children.
        if (socialTutorialObject && socialTutorialObject->childCount() > 0)
            socialTutorialObject->child(0).setActive(true);
        break;
    // A failed walk invitation and a failed answer to one raise this code too, not only a failed
    // link. The tutorial part therefore runs only while the social tutorial does: the failure line
    // first, then step 0 after 4.5 s.
    case Codes::inviteFailed:
        CloudGet::deepLinkStatus = 0;
        showWentWrong();
        if (socialTutorialRunning) {
            if (StartTutorial* guide = StartTutorial::current())
                guide->startTutorialSocial(kFailedStep, &gameObject());
            moveTutorial(kAfterFailure, 0);
        }
        break;
    case kGiftDelivered:
        // The send itself took the item from the stock.
        showSuccess();
        showPleaseWait(false);
        stockUpdateOnClick();
        break;
    case kGiftsTaken:
        // Gifts are spawned from here only in the main activity. The timer shares its name with
        // the one set on a visit, so whichever is set later replaces the other.
        if (isMainActivity)
            restart(kSpawnGifts, kSpawnAfterCode,
                    [this] { spawnGiftsSocialItemsFromDictionaryInOutdoors(); });
        break;
    case Codes::walkSent:
        showPleaseWait(false);
        showSuccess();
        if (extraInfoAfterSentLinkFriend_NOFF) {
            extraInfoAfterSentLinkFriend_NOFF->gameObject().setActive(true);
            extraInfoAfterSentLinkFriend_NOFF->setExtraInfoWalkInviteSent();
        }
        break;
    // No window yet: deleteWalkNode raises walkReadyFriend once the removal is answered, even with
    // an error, and that second code shows the acceptance.
    case Codes::walkAcceptedByFriend:
        if (CloudGet::instance) CloudGet::instance->deleteWalkNode(Codes::walkReadyFriend);
        break;
    // The same two stages as for the friend's answer, with walkReadyPlayer as the code that comes
    // back.
    case Codes::walkAcceptedByPlayer:
        if (CloudGet::instance) CloudGet::instance->deleteWalkNode(Codes::walkReadyPlayer);
        break;
    case kWalkInvite:
        if (newSocialInfoBtn) {
            newSocialInfoBtn->setActive(true);
            setTrigger(newSocialInfoBtn.get(), "in");
        }
        break;
    case Codes::walkReadyPlayer:
        walkInviteAccepted(kPlayerAcceptedWalk);
        break;
    case Codes::walkReadyFriend:
        walkInviteAccepted(kFriendAcceptedWalk);
        break;
    case Codes::friendRemoved:
        showPleaseWait(false);
        // The old rows go at once, so the removed friend can't be clicked during the second before
        // the list is rebuilt.
        clearFriendRows();
        if (rectyScrool) rectyScrool->setAnchoredPosition({0, 0});
        restart("delayedOnDeletedFriend", kRebuildAfterRemoval, [this] { delayedOnDeletedFriend(); });
        break;
    default:
        break;
    }
    // Reached by codes without a case too, such as 10, and by replays, so a code that waited can
    // be counted more than once. Code 15 is sent as "SocialAspectUsage_15".
    if (CloudGet::instance)
        CloudGet::instance->sendAnalyticsEvent(std::string(kAnalyticsPrefix) + std::to_string(value), "", 0);
}

// The text is set in both places, but only the main activity swaps the invitation window for the
// accepted one. Elsewhere the party list grows instead.
void SocialAspectLogic::walkInviteAccepted(std::string_view text) {
    if (friendAcceptedInfoText) friendAcceptedInfoText->setText(std::string(text));
    if (!isMainActivity) {
        // A list hidden because the walk began without a party shows the new members too.
        buildPartyMembersWalk();
        if (showPartyMembersS)
            if (auto* list = showPartyMembersS->getComponent<showPartyMembers>()) list->addNewPartyMember();
        return;
    }
    if (newInviteWindow_NOFF) newInviteWindow_NOFF->setActive(false);
    if (inviteAcceptedFromFriend_NOFF) inviteAcceptedFromFriend_NOFF->setActive(true);
}

void SocialAspectLogic::checkAndRunSocial() {
    // Handling a code may change the queue: 4 takes itself off for a signed-in player.
    const std::vector<int> copy = CloudGet::socialList;
    for (int code : copy)
        socialChangeVoid(code, {});
    // Until the tutorial is done and the player signed in, the queue is left as the handlers made
    // it, so its codes are played again next time.
    if (device::preferences().getInt(keys::tutDoneN) == 1 && signedIn()) keepOnlyWalkOrRequest();
}

void SocialAspectLogic::onSwitchHouseSetItemsSocialWdelay() {
    if (isMainActivity) {
        currentTutPosition = 0;
        updateFriendsMeter(false);
    }
    // The spawn doesn't depend on the queue: it is set even when no code waits, unless onceDo is
    // already true.
    if (!onceDo)
        restart(kSpawnGifts, kSpawnOnVisit, [this] { spawnGiftsSocialItemsFromDictionaryInOutdoors(); });
    const std::vector<int> copy = CloudGet::socialList;
    if (copy.empty()) return;
    // With {8, 15} waiting, 8 is skipped because the spawn above covers it, and 15 is shown. The
    // pruning below then drops 8 and keeps 15 for the next replay.
    for (int code : copy)
        if (code < kFirstGiftCode || code > kLastGiftCode) socialChangeVoid(code, {});
    keepOnlyWalkOrRequest();
}

void SocialAspectLogic::onEndTutorialCheckIfFriendInvite() {
    if (!contains(CloudGet::socialList, Codes::friendRequest)) return;
    CloudGet::deepLinkStatus = 0;
    // True forces the sign-in notice for a signed-out player even if the preferences don't hold
    // the tutorial as done yet.
    opeNewFriendAcceptDeny(true);
}

void SocialAspectLogic::runVoidWithDelay(std::function<void(const std::string&, int)> passVoid,
                                         std::string stringA, int intB, float delay) {
    // The lambda captures nothing and takes everything by value. Parameters are kept in the
    // coroutine's frame across the wait, while captures would be gone with the temporary lambda.
    startSequence([](std::function<void(const std::string&, int)> call, std::string text, int number,
                     float seconds) -> engine::Sequence {
        co_await engine::wait(seconds);
        call(text, number);
    }(std::move(passVoid), std::move(stringA), intB, delay));
}

// At most one call waits under a name, and the last request decides its delay. Two different jobs
// must not share a name, or one would cancel the other.
void SocialAspectLogic::restart(std::string_view name, float delay, std::function<void()> call) {
    cancelInvoke(name);
    invoke(std::string(name), delay, std::move(call));
}

// Switching off only fires the "out" trigger; the object isn't deactivated here.
void SocialAspectLogic::showPleaseWait(bool on) {
    if (!PlsWait_Loading_NOFF) return;
    if (on)
        PlsWait_Loading_NOFF->setActive(true);
    else
        setTrigger(PlsWait_Loading_NOFF.get(), "out");
}

void SocialAspectLogic::showSuccess() {
    if (infoWindowSucces_Text) infoWindowSucces_Text->setText("Success");
    if (successInfoWindow_NOFF) successInfoWindow_NOFF->setActive(true);
}

void SocialAspectLogic::showWentWrong() {
    if (!extraInfoAfterSentLinkFriend_NOFF) return;
    extraInfoAfterSentLinkFriend_NOFF->gameObject().setActive(true);
    extraInfoAfterSentLinkFriend_NOFF->setSomethingWentWrong();
}

bool SocialAspectLogic::inHome() {
    return GameManager::getCurrentScene() == homeScene;
}

} // namespace paw
