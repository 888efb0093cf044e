/*
 * Brings the home back to rest by looking at which pieces are visible, not at a record of the
 * running activity. StopAllGames() goes through the activities in turn, and for several of them a
 * visible piece leads to a stop method that clears spawned objects or tells the owning logic, then
 * hides the set. It relies on the collaborators named in requiredReferences(), while scene pieces
 * may be missing. The placement methods move the pet's two objects between room and porch, keeping
 * the room position in dogPosition for the way back.
 */
#include "game/pet/rooms/CancelMiniGames.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/bathroom/moveDragTickTool.hpp"
#include "game/care/bathroom/moveTooth.hpp"
#include "game/care/kitchen/CountDropsBowl.hpp"
#include "game/care/kitchen/countFood.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/minigames/parrotGameLogic.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/hub/ButtonSwitches.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <vector>

namespace paw {

using buttonSwitch::isShown;
using buttonSwitch::setShown;

namespace {
// Within this squared distance the pet stands on the porch.
constexpr float kOnPorch = 1e-10f;
// Seconds for which the house arrows and the main buttons stay locked while a new friend's reward
// is shown.
constexpr float kFriendRewardArrows = 4;
constexpr float kFriendRewardButtons = 3;

bool anyShown(std::initializer_list<const engine::Ref<engine::GameObject>*> pieces) {
    for (const auto* piece : pieces)
        if (isShown(piece->get())) return true;
    return false;
}

void hideAll(std::initializer_list<const engine::Ref<engine::GameObject>*> pieces) {
    for (const auto* piece : pieces)
        setShown(piece->get(), false);
}

// The children are copied into a list of their own, so a caller can destroy them in its loop
// without upsetting a walk over the parent by index. A null parent gives an empty list.
std::vector<engine::GameObject*> childrenOf(const engine::GameObject* parent) {
    std::vector<engine::GameObject*> children;
    if (!parent) return children;
    for (size_t i = 0; i < parent->transform().childCount(); ++i)
        children.push_back(&parent->transform().getChild(i)->gameObject());
    return children;
}

// The bowl's counter of a stopped game starts the next one from nothing.
template <class Counter> void clearCounter(const engine::GameObject* bowlCount) {
    // The water and food games share one bowl object but use different counter types on it, so the
    // caller names the type; a bowl without that counter is left alone.
    if (Counter* counter = bowlCount ? bowlCount->getComponent<Counter>() : nullptr)
        counter->setActiveOffAllObjects();
}

void setScaleAndPlace(engine::GameObject* object, engine::Vector3 scale, engine::Vector3 at) {
    if (!object) return;
    object->transform().setLocalScale(scale);
    object->transform().setLocalPosition(at);
}
} // namespace

// ---- activities ----

void CancelMiniGames::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("dogReactsToTalkS", dogReactsToTalkS);
    needs.need("kitchenLogicS", kitchenLogicS);
    needs.need("randomEventsLogicS", randomEventsLogicS);
    needs.need("OverlayCamera", OverlayCamera);
    needs.need("mainBtnLogic", mainBtnLogic);
    needs.need("dogPlayLogicS", dogPlayLogicS);
    needs.need("bathroomLogicS", bathroomLogicS);
    needs.need("gardenLogicS", gardenLogicS);
    needs.need("parrotGameLogicS", parrotGameLogicS);
}

// Some steps wait for a visible piece, but the others run on each call, even with no activity
// open, so the methods they call have to cope with being told to stop when nothing is running.
void CancelMiniGames::StopAllGames() {
    SocialAspectLogic* social = mainBtnLogic->socialAspectLogicS.get();
    if (social) social->safetySocialTutorialCancel();
    if (isShown(trashBin.get()))
        if (auto* animator = trashBin->getComponent<engine::Animator>()) animator->setTrigger("Out");
    hideAll({&SevenDaysRewardWindow_NOFF, &salesRewardWindow_NOFF});
    // During the play tutorial the hand is left alone, since stopping the games would otherwise
    // take away the pointer the player is following.
    if (!DogPlayLogic::tutorialRunning)
        if (lerpingGlobal* global = lerpingGlobal::Instance()) global->hideHandHelperNow();
    if (LockedFeature_NOFF)
        if (auto* animator = LockedFeature_NOFF->getComponent<engine::Animator>())
            animator->setTrigger("out");
    // Delayed calls are dropped before the games' pieces are hidden; one left pending could fire
    // afterwards and act on a game that has already been stopped.
    kitchenLogicS->cancelInvoke();
    bathroomLogicS->cancelAllInvokeForReal();
    gardenLogicS->onCancelGamesCall();
    setShown(itemSelector.get(), false);
    // One visible piece of a set is enough, so a game caught half way is still cleared: the sponge
    // alone, with no shower head, stops the shower.
    if (anyShown({&Sponge, &ShowerHead})) stopShower();
    if (anyShown({&Flees, &spraycans})) stopFlees();
    if (anyShown({&cupDrop, &cupwater})) stopWaterGame();
    if (anyShown({&foodBagParrent, &heartb})) stopFoodGame();
    setShown(Ticks.get(), false);
    if (anyShown({&magnifyglass, &tickbaskets, &ticktool})) stopTickGame();
    if (isShown(ToothBrush.get())) StopToothGame();
    dogPlayLogicS->resetVideoStateLikeToothbrushBug();
    if (isShown(FortuneBall.get())) {
        whineBackOn();
        setShown(FortuneBall.get(), false);
        dogReactsToTalkS->TalkOrFortune = 0;
    }
    setShown(SecretsShow.get(), false);
    if (isShown(parrotGameObj.get())) {
        whineBackOn();
        parrotGameLogicS->endParrotGame();
        setShown(parrotGameObj.get(), false);
    }
    setShown(writeTalk.get(), false);
    // The sheep count's own stop comes with the sheep game; its window closes here.
    setShown(sheepCountSleep_NOFF.get(), false);
    if (isShown(PetStatsRPG_NOFF.get())) hideAll({&PetStatsRPG_NOFF, &CanvasDiploma_NOFF});
    setShown(ToiletWindow_NOFF.get(), false);
    const bool fliesEvent = randomEventsLogicS->isRandomEventShowerRunning();
    // The children are left as they are while the random shower event runs. Otherwise they alone
    // are switched off and the parent stays on, so it still passes this test on the next call.
    if (isShown(SHOWER_GAME.get()) && !fliesEvent)
        for (engine::GameObject* piece : childrenOf(SHOWER_GAME.get()))
            piece->setActive(false);
    if (social) social->deletePreviewWindow();
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->onCancelGameRestoreTempItems();
}

void CancelMiniGames::whineBackOn() {
    dogReactsToTalkS->exclusiveSetWhineSystemNowReal();
}

void CancelMiniGames::stopShower() {
    // The bubbles are destroyed for good, while the pieces of the shower game are only switched
    // off and can be shown again.
    for (engine::GameObject* bubble : childrenOf(BubblesParrent.get()))
        world().destroy(*bubble);
    for (engine::GameObject* piece : childrenOf(ShowerGame.get()))
        piece->setActive(false);
    hideAll({&Sponge, &Bubbles, &BubblesParrent, &ShowerHead, &WaterDrop});
}

void CancelMiniGames::stopFlees() {
    hideAll({&Flees, &spraycans, &fume1, &fume2, &fume3, &fume4});
}

void CancelMiniGames::stopWaterGame() {
    for (engine::GameObject* drop : childrenOf(parentWater.get()))
        world().destroy(*drop);
    clearCounter<CountDropsBowl>(bowlCount.get());
    kitchenLogicS->stopAllGames();
    hideAll({&cupwater, &bowlfoodwaterfull, &cupDrop, &parentWater});
}

void CancelMiniGames::stopFoodGame() {
    for (engine::GameObject* food : childrenOf(parentFood.get()))
        world().destroy(*food);
    clearCounter<countFood>(bowlCount.get());
    // The kitchen logic is told to stop only after the food and the counter are cleared, and the
    // emptied parent is hidden last with the other pieces.
    kitchenLogicS->stopAllGames();
    hideAll({&bowlfoodwaterfull, &parentFood, &foodBagParrent, &heartb, &boneb});
}

void CancelMiniGames::stopTickGame() {
    if (bathroomLogicS && bathroomLogicS->moveDragTickToolS)
        bathroomLogicS->moveDragTickToolS->onCanceGameTick();
    hideAll({&Ticks, &tickbaskets, &ticktool, &magnifyglass});
}

void CancelMiniGames::StopToothGame() {
    if (bathroomLogicS && bathroomLogicS->moveToothS) bathroomLogicS->moveToothS->cancelGameToothy();
    bathroomLogicS->cancelAllInvokeForReal();
    hideAll({&Mouth, &ToothBrush});
}

void CancelMiniGames::cancelSnackOnSwitchHouse() {
    setShown(WatchAnAdd_NOFF.get(), false);
}

void CancelMiniGames::callToCompleteResetDOGGO() {
    mainBtnLogic->allBoolToMainFalse();
}

// ---- pet placement ----

void CancelMiniGames::moveDogToHousePorchOrHome(bool toPorch) {
    // The room scale and position are read from the object just before it moves, so the pet has to
    // be in its room when this is called with true. A room scale of 2 is saved as 2 and shown as
    // 1.3 on the porch; the saved values must not be taken from a pet already standing there.
    if (toPorch) {
        if (Background_NOFF) {
            dogSize = Background_NOFF->transform().localScale();
            dogPosition = Background_NOFF->transform().localPosition();
        }
        setScaleAndPlace(Background_NOFF.get(), dogSize * porchScale, dogPositionOutdoors);
        setScaleAndPlace(ChooseBreedHeadBody.get(), dogScaleTouchOutdoors, dogPositionTouchOutdoors);
    } else {
        // The way back uses the saved position but takes the scale from dogNormalScale, which
        // setDogNormalScale() can change, and not from the saved dogSize.
        setScaleAndPlace(Background_NOFF.get(), dogNormalScale, dogPosition);
        setScaleAndPlace(ChooseBreedHeadBody.get(), {1, 1, 1}, dogPositionTouchNormal);
    }
}

void CancelMiniGames::moveDogToDefaultPositionAndScaleSafety() {
    if (!Background_NOFF) return;
    const engine::Vector3 off = Background_NOFF->transform().localPosition() - dogPositionOutdoors;
    // Comparing squares avoids a square root. A pet put on the porch by
    // moveDogToHousePorchOrHome() sits on the very same coordinates and gives 0, while one that is
    // 0.001 away on one axis gives about 0.000001, which is over the limit, and is left where it
    // is.
    if (off.x * off.x + off.y * off.y + off.z * off.z >= kOnPorch) return;
    moveDogToHousePorchOrHome(false);
    if (mainBtnLogic) setShown(mainBtnLogic->activitesBtn.get(), true);
}

void CancelMiniGames::prepareForOutdoorsBtns() {
    SocialAspectLogic* social = mainBtnLogic->socialAspectLogicS.get();
    if (!social) return;
    social->socialTutorial(0);
    social->onSwitchHouseSetItemsSocialWdelay();
    if (!social->onNewRewardForNewFriendShow()) return;
    if (switchHousesLogicS) {
        // The arrows are locked at once and released after 4 s, the main buttons after 3 s, so the
        // player does not leave in the middle of the reward. The release of the arrows runs as a
        // sequence on the switcher, not on this component.
        switchHousesLogicS->setClickableSwitcher(false);
        switchHousesLogicS->startSequence(
            switchHousesLogicS->delayedSetClickableSwitcher(true, kFriendRewardArrows));
    }
    if (mainBtnLogic) {
        mainBtnLogic->setAllButtonsNotClickable();
        mainBtnLogic->delayedSetAllButtonsClickable(kFriendRewardButtons);
    }
}

} // namespace paw
