/*
 * Takes the presses for the hub's extras: unlockable features, talk, social, garden, room, shop
 * and the list of mini games. A typical handler passes menuGuard, sets clickCount, closes the open
 * buttons with onActionButtonClickHouses and calls the component or logic object that does the
 * work. Unlockable features ask ReturnInfo first and show the locked window instead when the
 * answer is no. The games list also reads the pet's current wish from dogReactsToTalk, to animate
 * the wished game's button and send the helper hand to it a moment later.
 */
#include "game/pet/hub/MainButtonsLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/ads/gate/KidModeLogic.hpp"
#include "game/care/progress/petStatsRpgShow.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/minigames/parrotGameLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/YourRoomLogic.hpp"
#include "game/pet/boneLogic.hpp"
#include "game/pet/catToyLogic.hpp"
#include "game/pet/hub/ButtonSwitches.hpp"
#include "game/rewards/AchievementsLogic.hpp"
#include "game/shop/lockedFeature.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/FortuneLogic.hpp"
#include "game/talk/VoiceButtonLogic.hpp"
#include "game/texts/LanguageChangeClass.hpp"

namespace paw {

using buttonSwitch::isShown;
using buttonSwitch::setShown;

namespace {
// Feature ids of the unlocks.
constexpr int kTranslator = 4;
constexpr int kParrot = 7;
constexpr int kFortune = 10;
constexpr int kBoneCollie = 14;
constexpr int kBoneShiba = 15;
constexpr int kCatCollie = 18;
constexpr int kCatShiba = 19;
// Wishes that point at a game of the play-games list.
constexpr int kWishWalk = 6;
constexpr int kWishMatch = 7;
constexpr int kWishRealWalk = 10;
constexpr int kWishCup = 13;
constexpr int kWishCrane = 19;
constexpr float kZaruLeaves = 2;
constexpr float kHandOnGame = 0.75f;
constexpr float kCoinChoiceDelay = 0.5f;
// The attention animation of a game button.
constexpr std::string_view kAttention = "attention";
constexpr std::string_view kAttentionStop = "stop";

// Runs an operation of a component on that object, when the object has one.
template <class T> void onObject(const engine::Ref<engine::GameObject>& object, void (T::*op)()) {
    // An empty object or a missing component makes the call do nothing. T is deduced from the
    // member pointer, so the caller names just the operation, as in onObject(BoneB_4,
    // &boneLogic::onclickBone).
    if (!object) return;
    if (T* t = object->getComponent<T>()) (t->*op)();
}
} // namespace

// Without a ReturnInfo instance a feature counts as locked, so the press leads to the locked
// window.
bool MainButtonsLogic::featureUnlocked(int id) const {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub && hub->isFeatureUnlocked(id);
}

// The window is shown before it is told the id. If the object carries no lockedFeature component
// it still opens, without being given a feature.
void MainButtonsLogic::showLockedFeature(int id) {
    setShown(LockedFeature_NOFF.get(), true);
    if (LockedFeature_NOFF)
        if (auto* window = LockedFeature_NOFF->getComponent<lockedFeature>())
            window->showWindowLockedFeatures(id);
}

void MainButtonsLogic::onDogTranslatorClick() {
    if (!menuGuard()) return;
    onActionButtonClickHouses();
    if (featureUnlocked(kTranslator))
        onObject(TranslatorBtn, &VoiceButtonLogic::callOnClickShowCanvas);
    else
        showLockedFeature(kTranslator);
}

void MainButtonsLogic::onParrotGameClicked() {
    if (!menuGuard()) return;
    // The lock is tested before any state changes, so a locked press leaves clickCount and
    // parrotClicked as they were.
    if (!featureUnlocked(kParrot)) {
        showLockedFeature(kParrot);
        return;
    }
    clickCount = 1;
    onActionButtonClickHouses();
    playClick();
    parrotClicked = true;
    onObject(parrotGameB_7, &parrotGameLogic::startParrotGameOnClick);
}

void MainButtonsLogic::onClickFortuneBall() {
    if (!menuGuard()) return;
    if (!featureUnlocked(kFortune)) {
        showLockedFeature(kFortune);
        return;
    }
    playClick();
    fortuneBallReal = true;
    // The ball's object is shown before the FortuneLogic on it is asked to speak.
    setShown(fortuneBall_NOFF.get(), true);
    onObject(fortuneBall_NOFF, &FortuneLogic::sayStartFortune);
    onActionButtonClickHouses();
}

// Goes by stopClicksSet and the tutorial instead of menuGuard, and sets a flag without opening the
// ball; onClickFortuneBall is the handler that opens it.
void MainButtonsLogic::onFortuneClicked() {
    if (stopClicksSet() || tutorialRuns()) return;
    if (!featureUnlocked(kFortune)) {
        showLockedFeature(kFortune);
        return;
    }
    clickCount = 1;
    onActionButtonClickHouses();
    playClick();
    fortuneClicked = true;
}

// Shared path of the bone and the cat toy, whose feature id depends on the breed. For the bone a
// border collie asks for 14 and a shiba inu for 15; another breed asks for 0, and the hub's answer
// for 0 decides. When the feature is unlocked, the pet's touch area stays hidden and the given
// start method takes over.
void MainButtonsLogic::lockedTouchFeature(int bordercolli, int shibainu,
                                          void (MainButtonsLogic::*unlocked)()) {
    if (!menuGuard()) return;
    setShown(reactionHeadBody.get(), false);
    clickCount = 1;
    onActionButtonClickHouses();
    const std::string& breed = ReturnInfo::getBreed;
    const int id = breed == breeds::borderCollie ? bordercolli : breed == breeds::shibaInu ? shibainu : 0;
    if (featureUnlocked(id)) {
        (this->*unlocked)();
        return;
    }
    // The locked window takes no touch of the pet: without this the pet stays untouchable until
    // the next room change.
    setShown(reactionHeadBody.get(), true);
    showLockedFeature(id);
}

void MainButtonsLogic::startBone() {
    onObject(BoneB_4, &boneLogic::onclickBone);
}

void MainButtonsLogic::startCatToy() {
    onObject(CatB_4, &catToyLogic::onClickCatToy);
}

void MainButtonsLogic::onBoneClick() {
    lockedTouchFeature(kBoneCollie, kBoneShiba, &MainButtonsLogic::startBone);
}

void MainButtonsLogic::onCatToyClick() {
    lockedTouchFeature(kCatCollie, kCatShiba, &MainButtonsLogic::startCatToy);
}

// Undoes what onClickFortuneBall set up: it returns dogReactsToTalk to TalkOrFortune 0, restarts
// its whine system through exclusiveSetWhineSystemNowReal, hides the ball and clears
// fortuneBallReal. It has no guard, so the ball can be closed in whatever state the hub is.
void MainButtonsLogic::onCloseFortuneBall() {
    dogReactsToTalk->TalkOrFortune = 0;
    dogReactsToTalk->exclusiveSetWhineSystemNowReal();
    setShown(fortuneBall_NOFF.get(), false);
    fortuneBallReal = false;
}

void MainButtonsLogic::onClickWriteTalk() {
    if (!menuGuard()) return;
    onActionButtonClickHouses();
    playClick();
    dogReactsToTalk->sayIcanReadToo();
    setShown(writeStuff.get(), true);
    // 0 makes the handlers that ask for clickCount 1 refuse their presses once the writing window
    // is open.
    clickCount = 0;
}

void MainButtonsLogic::onClickSecrets() {
    if (!menuGuard()) return;
    secretsClicked = true;
    playClick();
    setShown(secretsShow_NOFF.get(), true);
    onActionButtonClickHouses();
}

void MainButtonsLogic::closeSecrets() {
    playClick();
    setShown(secretsShow_NOFF.get(), false);
}

void MainButtonsLogic::onClickDiplomaShow() {
    if (!menuGuard()) return;
    if (CanvasDiploma_NOFF) {
        CanvasDiploma_NOFF->setActive(true);
        // The count is tested first because child(0) needs at least one child. Just the first
        // child is switched on; the others keep their state.
        if (CanvasDiploma_NOFF->childCount() > 0) CanvasDiploma_NOFF->child(0).setActive(true);
    }
    playClick();
    onActionButtonClickHouses();
    petStatsRpgShowS->showRpgStatsFromBtn();
}

void MainButtonsLogic::onAchievementsClick() {
    if (!menuGuard()) return;
    clickCount = 1;
    onActionButtonClickHouses();
    if (AchievementsLogic::instance) AchievementsLogic::instance->showAndgenerateAchivementsWindow();
}

void MainButtonsLogic::onClickKidModeNew() {
    if (!menuGuard()) return;
    clickCount = 1;
    onObject(kidMode_Btn, &KidModeLogic::onClickKidMode);
}

// Asks for clickCount 1 and stopClicksSet directly, then hides the list of games. It does not
// start kid mode; onClickKidModeNew calls that component.
void MainButtonsLogic::onClickKidModeExtra() {
    if (clickCount != 1 || stopClicksSet()) return;
    clickCount = 1;
    setShown(miniGames.get(), false);
    onActionButtonClickHouses();
}

// Turns on both hit testing and press handling of the talk button, the two switches this hub sets
// for it separately.
void MainButtonsLogic::setBoolCanSpeakTrue() {
    buttonSwitch::setHitTesting(talkBtn.get(), true);
    buttonSwitch::setPressHandling(talkBtn.get(), true);
}

void MainButtonsLogic::onClickSocial() {
    if (menuGuard()) onActionButtonClickHouses();
}

// Common path of the four social buttons, which differ just in the operation they pass.
// socialAspectLogicS must be set, because it is dereferenced to call the operation on it.
void MainButtonsLogic::socialPress(void (SocialAspectLogic::*op)()) {
    if (!menuGuard()) return;
    clickCount = 1;
    onActionButtonClickHouses();
    playClick();
    (*socialAspectLogicS.*op)();
}

void MainButtonsLogic::onClickSocialNaughtySend() {
    socialPress(&SocialAspectLogic::onSendNaughtyGiftBtnClick);
}

void MainButtonsLogic::onClickSocialFriendInvite() {
    socialPress(&SocialAspectLogic::onSendNewFriendInviteBtnClick);
}

void MainButtonsLogic::onClickSocialGiftSend() {
    socialPress(&SocialAspectLogic::onSendGiftBtnClick);
}

void MainButtonsLogic::onClickSocialWalkInvite() {
    socialPress(&SocialAspectLogic::onSendWalkInviteBtnClick);
}

void MainButtonsLogic::onClickGardenFlowers() {
    // A running garden movie admits the flower press even when menuGuard refuses, but not during
    // the tutorial. gardenLogicS is read before the guard, so it must be set even for a press that
    // is then refused.
    const bool movie = gardenLogicS->isMovieRunning() && !tutorialRuns();
    if (!menuGuard() && !movie) return;
    clickCount = 1;
    gardenLogicS->onFlowerBtnClick();
}

void MainButtonsLogic::onClickGardenBut() {
    if (!menuGuard()) return;
    clickCount = 1;
    gardenLogicS->onButBtnClick();
}

void MainButtonsLogic::onClickGardenFert() {
    if (!menuGuard()) return;
    clickCount = 1;
    gardenLogicS->onFertBtnClick();
}

void MainButtonsLogic::onClickGardenExtra() {
    if (!menuGuard()) return;
    clickCount = 1;
    gardenLogicS->onGardenToolsClick();
}

// Has no guard: it sets clickCount to 1 in whatever state the hub is, unlike onClickGardenExtra,
// which asks menuGuard and opens the tools through gardenLogicS.
void MainButtonsLogic::onGardenToolsClicked() {
    clickCount = 1;
    onActionButtonClickHouses();
    playClick();
}

void MainButtonsLogic::onClickColorBtn() {
    if (!menuGuard()) return;
    clickCount = 1;
    yourRoomLogicS->onColorBtnClick();
}

void MainButtonsLogic::onClickBuildBtn() {
    if (!menuGuard()) return;
    clickCount = 1;
    yourRoomLogicS->onBuildBtnClick();
}

void MainButtonsLogic::onClickToyBtn() {
    if (!menuGuard()) return;
    onActionButtonClickHouses();
    clickCount = 1;
    yourRoomLogicS->onToyBtnClick();
}

// Does not look at clickCount, so the shop opens at other values than 1 as long as clicks are not
// stopped and no tutorial runs. Zaru's line is skipped when the hub or its language texts are
// missing; the window opens either way.
void MainButtonsLogic::onClickShop() {
    if (stopClicksSet() || tutorialRuns()) return;
    playClick();
    if (lerpingGlobal* global = lerpingGlobal::Instance()) {
        zaruTalksMain& zaru = global->zaruScriptGet();
        zaru.onClickShopZaru();
        ReturnInfo* hub = ReturnInfo::Instance();
        if (hub && hub->languagechangeclass)
            zaru.zaruSaySomething(
                std::string(hub->languagechangeclass->zaruBuyItemsWithCoinsSay(ReturnInfo::getLanguageInfo)),
                0);
    }
    setShown(buyStuffWindow.get(), true);
    clickCount = 0;
    closeItemsForHouse();
}

void MainButtonsLogic::onClickShopClose() {
    playClick();
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (global) global->zaruScriptGet().zaruGoOutAndDisable();
    // Zaru is sent out at once and again two seconds later. onClickSelectMiniGame uses the same
    // timer name, so whichever runs last replaces the pending call instead of adding one.
    restartTimer("disableOnEndBuyStuff", kZaruLeaves, &MainButtonsLogic::disableOnEndBuyStuff);
    objectSwitch::fireOn(buyStuffWindow, "out");
    // showPlayGames may have left this timer pending; without the cancel the helper hand could
    // still appear up to 0.75 seconds after closing. A hand that is already out is hidden just
    // below.
    cancelInvoke("delayedShowHandHelperMiniGames");
    if (global) global->hideHandHelperNow();
}

void MainButtonsLogic::disableOnEndBuyStuff() {
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->zaruScriptGet().zaruGoOutAndDisable();
}

void MainButtonsLogic::onClickPlayGames() {
    if (menuGuard()) showPlayGames();
}

// Moves PlayGamesB to index and leaves its former place in storeIndex. Callers put the button back
// from storeIndex when they are done, so nothing in between may write that field.
void MainButtonsLogic::showPlayGamesList() {
    storeIndex = PlayGamesB->transform().siblingIndex();
    PlayGamesB->transform().setSiblingIndex(index);
    setShown(miniGames.get(), true);
    for (engine::GameObject* b : {CupB_1.get(), WalkB_2.get(), CatB_4.get(), FortuneB_5.get(), WheelB_6.get(),
                                  parrotGameB_7.get(), fortuneGameIcon.get()})
        setShown(b, true);
}

// Empty entries and buttons without an animator are skipped, so callers can pass their references
// unchecked.
void MainButtonsLogic::stopGameAttention(const std::vector<engine::GameObject*>& buttons) {
    for (engine::GameObject* b : buttons)
        if (b)
            if (auto* animator = b->getComponent<engine::Animator>()) animator->setTrigger(kAttentionStop);
}

// Maps a wish to the button of its game, for example 13 to CupB_1. The result is null for a wish
// that names no game here and also when the button's reference is empty, so callers test it. The
// pointer is borrowed.
engine::GameObject* MainButtonsLogic::wishedGameButton(int wish) const {
    switch (wish) {
    case kWishWalk:
        return WalkB_2.get();
    case kWishMatch:
        return matchGameBtn.get();
    case kWishRealWalk:
        return RealWalkB_3.get();
    case kWishCup:
        return CupB_1.get();
    case kWishCrane:
        return craneGameBtn.get();
    default:
        return nullptr;
    }
}

void MainButtonsLogic::showPlayGames() {
    onActionButtonClickHouses();
    playClick();
    showPlayGamesList();
    // The stop goes out before the wished button gets its attention trigger. The other order would
    // send the stop last to a button that had just been told to draw attention. With wish 6,
    // WalkB_2 first gets "stop" and then "attention".
    stopGameAttention({CupB_1.get(), WalkB_2.get(), RealWalkB_3.get(), matchGameBtn.get()});
    const int wish = dogReactsToTalk->whinePosition;
    if (engine::GameObject* wished = wishedGameButton(wish))
        if (auto* animator = wished->getComponent<engine::Animator>()) animator->setTrigger(kAttention);
    // The hand follows 0.75 seconds after the list opens. Restarting the timer keeps a repeated
    // opening from leaving two hands pending.
    restartTimer("delayedShowHandHelperMiniGames", kHandOnGame,
                 &MainButtonsLogic::delayedShowHandHelperMiniGames);
    PlayGamesB->transform().setSiblingIndex(storeIndex);
    clickCount = 0;
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->zaruScriptGet().zaruSayPlayGames();
}

void MainButtonsLogic::delayedShowHandHelperMiniGames() {
    // The wish is read again when the timer fires, so a wish that changed meanwhile moves the hand
    // to the new game, and one without a game shows no hand.
    const int wish = dogReactsToTalk->whinePosition;
    engine::GameObject* wished = wishedGameButton(wish);
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (wished && global) global->showHandHelperIn(nullptr, wished, false, 0, false, true, 0.5f, -0.7f);
}

// Opens the same list as showPlayGames, but draws attention to the real walk whatever the pet's
// wish is, and starts no hand timer. It hides the pet's touch area; onClickSelectMiniGame shows it
// again.
void MainButtonsLogic::onWalkGameDailyShow() {
    if (clickCount != 1) return;
    onActionButtonClickHouses();
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (global) global->zaruScriptGet().zaruSayPlayGames();
    setShown(reactionHeadBody.get(), false);
    if (global) global->zaruScriptGet().onWalkGameDailyShowZaru();
    playClick();
    showPlayGamesList();
    stopGameAttention({CupB_1.get(), WalkB_2.get(), matchGameBtn.get()});
    if (realWalkBtn)
        if (auto* animator = realWalkBtn->getComponent<engine::Animator>()) animator->setTrigger(kAttention);
    PlayGamesB->transform().setSiblingIndex(storeIndex);
    clickCount = 0;
}

void MainButtonsLogic::onClickSelectMiniGame() {
    setShown(reactionHeadBody.get(), true);
    cloudyAnimator->setTrigger("out");
    playClick();
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->zaruScriptGet().zaruGoOutAndDisable();
    // A fresh two seconds, even if closing the shop had already started this timer.
    restartTimer("disableOnEndBuyStuff", kZaruLeaves, &MainButtonsLogic::disableOnEndBuyStuff);
    objectSwitch::fireOn(miniGames, "out");
    hideHouseButtonsActionRandomEvents();
}

void MainButtonsLogic::onEarnCoinsPlayGames() {
    clickCount = 1;
    magicPoof();
    switchHousesLogicS->youRoomSetHelper();
    // Calls showPlayGames itself and not onClickPlayGames, so menuGuard is not asked when the
    // timer fires. The half second lies between the room change and the opening of the list.
    restartTimer("showPlayGames", kCoinChoiceDelay, &MainButtonsLogic::showPlayGames);
}

void MainButtonsLogic::onPlayCraneCoinsPlayGames() {
    clickCount = 1;
    magicPoof();
    switchHousesLogicS->youRoomSetHelper();
    // The pet is put back to its default position and scale before the timer can start the crane
    // scene.
    cancelGames->moveDogToDefaultPositionAndScaleSafety();
    invoke("goToCraneGame", kCoinChoiceDelay, [this] { goToCraneGame(); });
}

void MainButtonsLogic::goToCraneGame() {
    cancelGames->CraneGameMainSceneStart();
}

} // namespace paw
