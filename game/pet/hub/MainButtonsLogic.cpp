/*
 * Switches the home's buttons in named sets and sets up the helper and the sponsor logo. Most sets
 * go through hubHitButtons and hubPressButtons, which feed the null-tolerant helpers of
 * buttonSwitch. The sets keep no record of earlier states, so the last call wins for each button
 * it touches. References listed in requiredReferences are used without a check, and the others are
 * checked or passed to helpers that skip null.
 */
#include "game/pet/hub/MainButtonsLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/hub/ButtonSwitches.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

using buttonSwitch::setHitTesting;
using buttonSwitch::setPressHandling;
using buttonSwitch::setShown;

namespace {
// From this level on the helper button is drawn twice as large.
constexpr int kLargeHelperLevel = 2;
// The tooth-brush cloud is needed on screens narrower than this width-to-height ratio.
constexpr float kTabletRatio = 1.4f;
// The logo is placed half a second after the hub is enabled.
constexpr float kSponsorHolderDelay = 0.5f;

// For buttons that need both switches: with hit-testing off the image takes no presses, with press
// handling off the button does not react.
void setBoth(engine::GameObject* button, bool on) {
    setHitTesting(button, on);
    setPressHandling(button, on);
}
} // namespace

void MainButtonsLogic::start() {
    BusyS = std::string(busyicon);
    // The helper appears at start only once the tutorial preference is 1; until then its active
    // state is left as the scene has it.
    if (device::preferences().getInt(keys::tutDoneN) == 1 && helperObject) {
        helperObject->setActive(true);
        ReturnInfo* hub = ReturnInfo::Instance();
        if (hub && hub->currentLevelGet() >= kLargeHelperLevel)
            helperObject->transform().setLocalScale({2, 2, 2});
    }
    // Used without a null check because btnMainAnim is listed in requiredReferences.
    btnMainAnim->setKeepStateOnDisable(true);
}

void MainButtonsLogic::onEnable() {
    // The hub is passed as a parameter, not captured: the coroutine resumes after the wait, when
    // the lambda object and its captures are gone, while its parameters live on in the coroutine's
    // frame.
    startSequence([](MainButtonsLogic& self) -> engine::Sequence {
        co_await engine::wait(kSponsorHolderDelay);
        self.setImageIntoSponsorHolder(false);
    }(*this));
}

// The scene sets every collaborator and state machine once and for all.
void MainButtonsLogic::requiredReferences(engine::RequiredReferences& needs) const {
    // Each entry pairs a reference with its field name. An entry may be dropped only if every use
    // of that reference checks for null.
    needs.need("dogPlayLogicS", dogPlayLogicS);
    needs.need("switchHousesLogicS", switchHousesLogicS);
    needs.need("cancelGames", cancelGames);
    needs.need("gardenLogicS", gardenLogicS);
    needs.need("yourRoomLogicS", yourRoomLogicS);
    needs.need("ballChoiceS", ballChoiceS);
    needs.need("kitchenLogicS", kitchenLogicS);
    needs.need("BathroomLogicS", BathroomLogicS);
    needs.need("snackLogicS", snackLogicS);
    needs.need("sleepLogicS", sleepLogicS);
    needs.need("lightSwitchLogicS", lightSwitchLogicS);
    needs.need("petStatsRpgShowS", petStatsRpgShowS);
    needs.need("dogReactsToTalk", dogReactsToTalk);
    needs.need("parrotMainLogic", parrotMainLogic);
    needs.need("tutorialLogicS", tutorialLogicS);
    needs.need("randomEventsS", randomEventsS);
    needs.need("socialAspectLogicS", socialAspectLogicS);
    needs.need("btnMainAnim", btnMainAnim);
    needs.need("actionButtonAnimy", actionButtonAnimy);
    needs.need("cloudyAnimator", cloudyAnimator);
    needs.need("ActionButton", ActionButton);
    needs.need("getTransformForAllBtns", getTransformForAllBtns);
    needs.need("helperRibbon", helperRibbon);
    needs.need("PlayGamesB", PlayGamesB);
    needs.need("sponsorImageBtns_NOFF", sponsorImageBtns_NOFF);
    needs.need("sponsorLogoImg", sponsorLogoImg);
}

// Built anew on each call from the current references. Unset ones appear as null, so a caller must
// skip null, as setHitTesting does.
std::vector<engine::GameObject*> MainButtonsLogic::hubHitButtons() const {
    return {
        talkBtn.get(),        TranslatorBtn.get(), ShopB.get(),        WriteTalkB.get(), PlayGamesB.get(),
        ActionButton.get(),   InviteWalkBtn.get(), AddFriendBtn.get(), NaughtyBtn.get(), SendGiftBtn.get(),
        FleeB_1.get(),        TicksB_2.get(),      WaterB_1.get(),     FoodB_2.get(),    SnackB_3.get(),
        BoneB_4.get(),        buildBtn.get(),      colorBtn.get(),     toysBtn.get(),    ToothB_1.get(),
        ShowerB_2.get(),      flowerBtn.get(),     butterflyBtn.get(), fertBtn.get(),    toolsBtn.get(),
        achivementsBtn.get(), activitesBtn.get(),  puzzleBtn.get(),    cameraBtn.get()};
}

// All 14 of these are also among the 29 of hubHitButtons. A button added here alone would react
// again without its image taking presses.
std::vector<engine::GameObject*> MainButtonsLogic::hubPressButtons() const {
    return {ShopB.get(),    WriteTalkB.get(), PlayGamesB.get(),     ActionButton.get(), FleeB_1.get(),
            TicksB_2.get(), WaterB_1.get(),   FoodB_2.get(),        SnackB_3.get(),     BoneB_4.get(),
            ToothB_1.get(), ShowerB_2.get(),  achivementsBtn.get(), activitesBtn.get()};
}

// The helper is hidden as well, not just made unclickable.
void MainButtonsLogic::setAllButtonsNotClickable() {
    setShown(helperObject.get(), false);
    for (engine::GameObject* b : hubHitButtons())
        setHitTesting(b, false);
    for (engine::GameObject* b : hubPressButtons())
        setPressHandling(b, false);
}

// Turns on every listed button, including one that a narrower set had switched off before, and
// shows the helper whatever the tutorial preference says.
void MainButtonsLogic::setAllButtonsClickable() {
    setShown(helperObject.get(), true);
    for (engine::GameObject* b : hubHitButtons())
        setHitTesting(b, true);
    for (engine::GameObject* b : hubPressButtons())
        setPressHandling(b, true);
}

// Wider than the two sets above: it adds the house switcher, the talk bubble, the triple button
// and the coins, but leaves the helper's visibility alone.
void MainButtonsLogic::setEverythingClickable(bool clickable) {
    switchHousesLogicS->setClickableSwitcher(clickable);
    for (engine::GameObject* b : {talkBubbleDog.get(), trippleButton.get(), coinsBtn.get()})
        setHitTesting(b, clickable);
    for (engine::GameObject* b : hubHitButtons())
        setHitTesting(b, clickable);
    for (engine::GameObject* b : hubPressButtons())
        setPressHandling(b, clickable);
    // The camera's image component itself is switched too, beyond its hit-testing above.
    if (cameraBtn)
        if (auto* image = cameraBtn->getComponent<engine::Image>()) image->setEnabled(clickable);
}

void MainButtonsLogic::setClickableLightSwitch(bool clickable) {
    setHitTesting(lightSwitchBtn.get(), clickable);
}

void MainButtonsLogic::setClickableTrippleBtn(bool clickable) {
    setHitTesting(trippleButton.get(), clickable);
}

void MainButtonsLogic::trippleBtnsClickableSet(bool clickable) {
    for (engine::GameObject* b :
         {ShopBtnT.get(), MemoriesBtnT.get(), DogChoiceBtnT.get(), SettingsBtnT.get()})
        setHitTesting(b, clickable);
}

void MainButtonsLogic::extraButtonsTutorialClickableSet(bool clickable) {
    for (engine::GameObject* b : {lightSwitchBtn.get(), trippleButton.get(), coinsBtn.get(), talkBtn.get(),
                                  salesRewardBtn.get(), dailyRewardBtn.get()})
        setHitTesting(b, clickable);
    // activitesBtn is in both hub lists, so both switches are set; the buttons in the loop get
    // hit-testing only.
    setBoth(activitesBtn.get(), clickable);
}

void MainButtonsLogic::setBtnsForPooLooGame(bool clickable) {
    setBoth(activitesBtn.get(), clickable);
    for (engine::GameObject* b : {puzzleBtn.get(), coinsBtn.get(), talkBtn.get()})
        setHitTesting(b, clickable);
}

void MainButtonsLogic::setActionBtnClickable(bool clickable) {
    setBoth(ActionButton.get(), clickable);
}

void MainButtonsLogic::setButtonsStateForGardenTutorial(bool flowersOnly) {
    // The flowers stay clickable either way: the tutorial is about them.
    setHitTesting(flowerBtn.get(), true);
    // ActionButton loses hit-testing only, so isActionBtnActive, which reads press handling, does
    // not change its answer here.
    for (engine::GameObject* b : {butterflyBtn.get(), fertBtn.get(), toolsBtn.get(), ActionButton.get()})
        setHitTesting(b, !flowersOnly);
}

void MainButtonsLogic::movieGardenButtonsFreeze() {
    // Only press handling is stopped: the image goes on taking presses, but the button does not
    // react to them. The unfreeze below must mirror these three lines.
    setPressHandling(activitesBtn.get(), false);
    setHitTesting(trippleButton.get(), false);
    setHitTesting(talkBubbleDog.get(), false);
}

void MainButtonsLogic::movieGardenButtonsUnFreeze() {
    setPressHandling(activitesBtn.get(), true);
    setHitTesting(trippleButton.get(), true);
    setHitTesting(talkBubbleDog.get(), true);
}

void MainButtonsLogic::talkBubbleDogDisableNowOnLevelUp() {
    setHitTesting(talkBubbleDog.get(), false);
}

engine::Sequence MainButtonsLogic::delayedClickable(float seconds) {
    // Whatever was switched off during the wait is switched on again when it ends.
    co_await engine::wait(seconds);
    setAllButtonsClickable();
}

void MainButtonsLogic::delayedSetAllButtonsClickable(float seconds) {
    startSequence(delayedClickable(seconds));
}

void MainButtonsLogic::hideAllButtons() {
    // The press count starts over together with the hiding.
    clickCount = 0;
    for (engine::GameObject* b :
         {ShopB.get(), WriteTalkB.get(), PlayGamesB.get(), InviteWalkBtn.get(), AddFriendBtn.get(),
          NaughtyBtn.get(), SendGiftBtn.get(), FleeB_1.get(), TicksB_2.get(), WaterB_1.get(), FoodB_2.get(),
          SnackB_3.get(), BoneB_4.get(), ToothB_1.get(), ShowerB_2.get()})
        setShown(b, false);
}

void MainButtonsLogic::showAllButtons() {
    // Brings back only the first seven buttons that hideAllButtons hides; the other eight, from
    // FleeB_1 to ShowerB_2, stay hidden.
    for (engine::GameObject* b : {ShopB.get(), WriteTalkB.get(), PlayGamesB.get(), InviteWalkBtn.get(),
                                  AddFriendBtn.get(), NaughtyBtn.get(), SendGiftBtn.get()})
        setShown(b, true);
}

void MainButtonsLogic::unactivateAllchilds() {
    // Goes through direct children only; getTransformForAllBtns is a required reference, so it is
    // not checked.
    for (size_t i = 0; i < getTransformForAllBtns->childCount(); ++i)
        getTransformForAllBtns->child(i).setActive(false);
}

bool MainButtonsLogic::isActionBtnActive() const {
    // Answers for press handling, not visibility: a hidden action button can still count as
    // active.
    return buttonSwitch::pressHandling(ActionButton.get());
}

void MainButtonsLogic::onSkipTutRunHelper() {
    setShown(helperObject.get(), true);
}

void MainButtonsLogic::setIsTutorial(bool on) {
    // Only false has an effect, letting the helper take clicks again; true changes nothing here.
    if (!on) enableHelperClick = true;
}

void MainButtonsLogic::handleToothTablet() {
    // Guards the division below against a height of zero.
    if (engine::Screen::height() <= 0) return;
    const float ratio =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // A 1024 by 768 screen gives 1.33 and shows the cloud; 1920 by 1080 gives 1.78 and leaves it
    // as it was. Nothing here hides it again.
    if (ratio < kTabletRatio) setShown(cloudyTablet.get(), true);
}

} // namespace paw
