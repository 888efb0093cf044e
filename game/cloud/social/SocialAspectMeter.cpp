// The friends meter: one step per friend up to five, and the reward a new friend brings.
#include "game/cloud/SocialAspectLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

#include <algorithm>
#include <string>

namespace paw {

namespace {
constexpr int kSteps = 5;
constexpr float kStepFill = 0.2f;
// The marker's height is steps times 133.4 minus 332: no friends put it at -332, three at 68.2,
// and five or more at 335.
constexpr float kStepHeight = 133.4f, kMarkerBase = -332;
// The pet's garden line for a new friend.
constexpr int kNewFriendLine = 11;
// Positions among the meter's children: 0 the fill, 1 the marker, 2 to 4 the reward labels. The
// count's text is child 1 of the marker, not of the meter, so reordering the scene object breaks
// these numbers.
constexpr std::size_t kFill = 0, kMarker = 1, kMarkerCount = 1, kFirstRewardLabel = 2, kRewardLabels = 3;
constexpr float kRewardAfter = 0.5f, kHandOnAfter = 1.25f, kPoofAfter = 0.5f;
constexpr int kMagicPoof = 1;

engine::Text* textOf(engine::GameObject& parent, std::size_t child) {
    return parent.childCount() > child ? parent.child(child).getComponent<engine::Text>() : nullptr;
}
} // namespace

void SocialAspectLogic::updateFriendsMeter(bool forceUpdate) {
    const CloudGet* cloud = CloudGet::instance;
    if (cloud && cloud->friendsDict) {
        const int n = static_cast<int>(cloud->friendsDict->size());
        numberOfFriends = n;
        // setFriends holds the count of the last update, so an unchanged number draws nothing.
        // Zero is drawn only when forced.
        if (forceUpdate || (n >= 1 && n != setFriends)) {
            setFriends = n;
            const int steps = std::min(n, kSteps);
            if (FriendsMeter && FriendsMeter->childCount() > kMarker) {
                // Three friends fill 0.6 and five fill 1.0. With seven the fill and the marker
                // stay at the top, while the count still reads 7.
                if (auto* fill = FriendsMeter->child(kFill).getComponent<engine::Image>())
                    fill->setFillAmount(n <= kSteps ? static_cast<float>(n) * kStepFill : 1.0f);
                engine::GameObject& marker = FriendsMeter->child(kMarker);
                if (auto* rect = marker.getComponent<engine::RectTransform>())
                    rect->setAnchoredPosition(
                        {rect->anchoredPosition().x, static_cast<float>(steps) * kStepHeight + kMarkerBase});
                if (engine::Text* count = textOf(marker, kMarkerCount)) count->setText(std::to_string(n));
            }
            // Tied to the redraw, so the pet doesn't react again while the number stays the same,
            // unless the update is forced.
            if (mainButtonsLogic && mainButtonsLogic->dogPlayLogicS)
                mainButtonsLogic->dogPlayLogicS->happyReactionGarden(kNewFriendLine);
        }
    }
    // Runs on every path. An unforced update at zero still records 0 here, so the next friend
    // counts as a change.
    setFriends = numberOfFriends;
}

void SocialAspectLogic::fillFriendRewardLabels() {
    if (!FriendsMeter) return;
    // The reward numbers start at 1 and the children at 2, so child 2 shows reward 1. An amount of
    // 10 reads "10x".
    for (std::size_t i = 0; i < kRewardLabels; ++i)
        if (engine::Text* label = textOf(*FriendsMeter, kFirstRewardLabel + i))
            label->setText(std::to_string(ReturnInfo::getFriendsRewardValue(static_cast<int>(i) + 1).amount) +
                           "x");
}

// True while friendRewardsTaken still has the value noted at the last hand-on; once it changes,
// the next reward may be shown.
bool SocialAspectLogic::friendRewardOnItsWay() const {
    const ReturnInfo* info = ReturnInfo::Instance();
    return info && takenAtHandOn == info->friendRewardsTaken;
}

// True means a reward has been scheduled, and showRewardFriendsNew then updates the meter.
// Otherwise the main activity's meter is updated right here.
bool SocialAspectLogic::onNewRewardForNewFriendShow() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info || info->friendsMeter_GetfriendsMeterToClaim_Int() <= 0 || friendRewardOnItsWay()) {
        if (isMainActivity) updateFriendsMeter(false);
        return false;
    }
    restart("showRewardFriendsNew", kRewardAfter, [this] { showRewardFriendsNew(); });
    return true;
}

void SocialAspectLogic::showRewardFriendsNew() {
    ReturnInfo* info = ReturnInfo::Instance();
    // The outdoors visit and a friend's arrival may both ask for the same reward.
    if (!info || info->friendsMeter_GetfriendsMeterToClaim_Int() <= 0 || friendRewardOnItsWay()) return;
    const ReturnInfo::FriendReward reward =
        ReturnInfo::getFriendsRewardValue(info->friendsMeter_ClaimFriendsRewards_Int());
    if (FriendsMeter) {
        if (auto* animator = FriendsMeter->getComponent<engine::Animator>()) animator->setTrigger("show");
        if (lerpingGlobal* global = lerpingGlobal::Instance())
            global->showSfxEffectVoidDelayed(kMagicPoof, &FriendsMeter->transform(), engine::Vector3::one(),
                                             FriendsMeter->transform().position(), kPoofAfter);
    }
    if (mainButtonsLogic && mainButtonsLogic->cancelGames) {
        // Noted before the delayed hand-on, so a second request within those 1.25 s finds the
        // reward on its way. Without cancelGames nothing is handed on and nothing noted.
        takenAtHandOn = info->friendRewardsTaken;
        mainButtonsLogic->cancelGames->showRewardPassRewardDelayStart(reward.id, reward.amount, kHandOnAfter);
    }
    if (!isMainActivity) return;
    updateFriendsMeter(false);
    if (mainButtonsLogic) mainButtonsLogic->closeItemsForHouseFORCED();
    if (engine::GameObject* list = world().find("FriendsWindow_NOFF")) list->setActive(false);
    // Only hidden; destroying it remains the job of deletePreviewWindow.
    if (activePreviewWindow) activePreviewWindow->setActive(false);
}

} // namespace paw
