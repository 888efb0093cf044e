/*
 * Plays the pet's reactions to a snack, a bone and a cat toy, its begging, and its response to a
 * new level or a changed look. The three treat reactions each play a segment once, leave the main
 * state, speak and mark the action buttons busy. Snack XP arrives later through a delayed SnackXp,
 * while bone and toy XP is requested during the reaction itself. A new level reaches
 * willYouBuyReaction through a delayed doOnChangeHouse. The segment fields must have been loaded
 * beforehand.
 */
#include "game/pet/video/DogPlayLogic.hpp"

#include "engine/math/Mathf.hpp"
#include "engine/objects/World.hpp"
#include "game/care/progress/ProgressBar.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/core/lifecycle/SingletonClassLifecycle.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogVideoSegments.hpp"
#include "game/talk/DogReactsToTalk.hpp"

namespace paw {

namespace {
constexpr int kSnackBonusTask = 6;
constexpr int kSnackAchievement = 18;
constexpr int kMakeOverAchievement = 15;
constexpr int kBone = 1;
constexpr int kCatToy = 2;
// Added to kBone or kCatToy to form the id for the waiting-time check, 1001 or 1002, so the two
// treats are asked about separately.
constexpr int kTreatItems = 1000;
constexpr int kLivingRoom = 1;
constexpr int kNoXpLeftGift = 50;
// The values callers pass as whatIsIt. The enum is unscoped so that its names work as case labels
// for a plain int.
enum Request { snack = 3, craneGame = 4, socialPage = 5, rating = 6, newLevel = 7 };

// Searches the world on each call and may find nothing, so callers test the result before using
// it.
statsLogic* stats(engine::World& world) {
    return world.findObjectOfType<statsLogic>();
}
} // namespace

void DogPlayLogic::snackReaction() {
    playOnce(snackstartat, snacklength);
    isMain = false;
    whineAfter(snackstartat, snacklength);
    setShadowAnim("snack");
    dogReactsToTalkS->sayThankYouForSnacks();
    ReturnInfo::E3saveInt(keys::fortuneQ, 0);
    const float delay = snackXpDelay();
    // A second snack inside the delay replaces the pending reward, so the XP is paid once, timed
    // from the later snack.
    cancelInvoke("SnackXp");
    invoke("SnackXp", delay, [this] { SnackXp(); });
    invoke("actionButtonResetWelcome", delay, [this] { actionButtonResetWelcome(); });
    apperalItemDown();
    isSetNormal = false;
    actionButtonBusy();
    disableHeadBody();
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->dailyBonusSetDone(kSnackBonusTask);
    achievement(kSnackAchievement);
}

// Waits for the snack clip plus a margin: the first breed's 1267 - 1079 = 188 frames last about
// 7.8 s at the video's rate, and snackXpExtraDelay is added to that.
float DogPlayLogic::snackXpDelay() const {
    return snackFrames * static_cast<float>(onFrameTime) + snackXpExtraDelay;
}

// Gives two percent of the XP still needed: 1000 gives 20, and 0 gives 0. The gift depends on the
// rounded amount being negative: -100 becomes -2 and gives 50, whereas -10 rounds to 0 and gives
// 0.
int DogPlayLogic::snackXpAmount(int xpToNextLevel) {
    const int amount = engine::Mathf::roundToInt(static_cast<float>(xpToNextLevel) / 100.0f * 2.0f);
    return amount < 0 ? kNoXpLeftGift : amount;
}

// Runs after the delay, so the hub is looked up again here. Without it the method stops before the
// XP and the fun stat.
void DogPlayLogic::SnackXp() {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    hub->setHasSnack(0);
    giveXpS(snackXpAmount(hub->calcXpToNextLevel()));
    if (statsLogic* needs = stats(world())) needs->incrementFunStatUpSnack();
}

// With no progress bar in the world the XP is dropped.
void DogPlayLogic::giveXpS(int xp) {
    if (ProgressBar* bar = world().findObjectOfType<ProgressBar>()) bar->addToProgress(xp);
}

void DogPlayLogic::boneReaction() {
    // The needs change as the bone clip starts, unlike the snack's fun stat, which waits for
    // SnackXp.
    if (statsLogic* needs = stats(world())) needs->onBoneSetStats();
    playOnce(bonestartat, bonelength);
    isMain = false;
    whineAfter(bonestartat, bonelength);
    // The first breed sets no shadow animation for the bone.
    if (breed != petvideo::bordercolli) setShadowAnim("boneb");
    dogReactsToTalkS->boneReactionSay();
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt("snackch");
    addTreatItemsExtraXp(kBone);
    actionButtonBusyItemBoughtBone();
    apperalItemDown();
}

void DogPlayLogic::catToyReaction() {
    if (statsLogic* needs = stats(world())) needs->onToyReaction();
    catToyClicked = true;
    playOnce(cattoystartat, cattoylength);
    isMain = false;
    whineAfter(cattoystartat, cattoylength);
    shadowPerBreed("cattoy", "cattoyb");
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt("playwithyourpetch");
    dogReactsToTalkS->catToyReactionSay();
    addTreatItemsExtraXp(kCatToy);
    actionButtonBusyItemBoughtCat();
    apperalItemDown();
}

// boneCat is kBone or kCatToy. The connection is tested before the waiting time, so an offline
// player gets the notice whether or not enough time has passed.
void DogPlayLogic::addTreatItemsExtraXp(int boneCat) {
    ReturnInfo* hub = ReturnInfo::Instance();
    if (!hub) return;
    if (!ReturnInfo::checkForInternet()) {
        hub->noInternetShow();
        return;
    }
    if (!hub->hasEnoughTimePassedForBoneCollection(kTreatItems + boneCat)) return;
    if (ProgressBar* bar = world().findObjectOfType<ProgressBar>())
        bar->addToProgressCatOrBoneFeature(boneCat);
}

// Only the begging clip depends on the pet being in its main loop. The request is recorded and its
// line spoken in either case, so a busy pet asks without changing its video.
void DogPlayLogic::willYouBuyReaction(int whatIsIt) {
    willYouBuyAsked = whatIsIt;
    if (isInMainLoop()) {
        disableHeadBody();
        // Every other playback mode is switched off first, so that the one set below is the only
        // one of these flags left on.
        startGoToNewLoop = goToMainLoopGeneral = startAtAndGoToMainLoopBool = false;
        foodWaterWaitLoop = toMainLoop = false;
        setTime = seekTime(willyoubuystartat);
        seekVideoAndVoice(setTime);
        // The end is stored before the flag is raised, so the flag never stands with the previous
        // clip's end. For the first breed the clip runs from frame 6998 to 7396.
        startAtAndGoToMainLoopEndFrame = endTime(willyoubuylength);
        startAtAndGoToMainLoopBool = true;
        isMain = false;
        whineAfter(willyoubuystartat, willyoubuylength);
        shadowPerBreed("willyoubuy", "willyoubuyb");
        actionButtonBusyWillYouBuy();
    }
    switch (whatIsIt) {
    case snack:
        dogReactsToTalkS->sayPleaseGiveMeAsnack();
        break;
    case craneGame:
        dogReactsToTalkS->sayPleasePlayCraneGame();
        break;
    case socialPage:
        dogReactsToTalkS->sayFacebook();
        break;
    case rating:
        dogReactsToTalkS->sayRateMePls();
        break;
    case newLevel:
        dogReactsToTalkS->sayNewLevel();
        break;
    // An unlisted value can still play the clip, but no line is spoken.
    default:
        break;
    }
}

void DogPlayLogic::onNewLevelShowHappyDoggo() {
    if (SwitchHousesLogic* rooms = switchHousesLogicS.get()) {
        rooms->setClickableSwitcher(false);
        const bool livingRoomShown =
            rooms->Canvas_LivingRoom && rooms->Canvas_LivingRoom->activeInHierarchy();
        // The room is changed also when position already says living room but its canvas is
        // missing or inactive.
        if (rooms->position != kLivingRoom || !livingRoomShown) rooms->changeHouseLogic(kLivingRoom, false);
    }
    // Level-ups that follow each other within the delay lead to one reaction. It is scheduled even
    // when there is no room switcher.
    cancelInvoke("doOnChangeHouse");
    invoke("doOnChangeHouse", doOnChangeHouseDelay, [this] { doOnChangeHouse(); });
}

// Level-up reuses the begging clip; newLevel selects only the spoken line.
void DogPlayLogic::doOnChangeHouse() {
    callShowHideButtons->hideAllBtnsNewForced();
    willYouBuyReaction(newLevel);
}

void DogPlayLogic::changeDogApperal() {
    // The spoken line waits makeOverLineDelay, while the achievement is reported at once.
    invoke("sayDogVeryNiceMakeOver", makeOverLineDelay, [this] { sayDogVeryNiceMakeOver(); });
    seekVideoAndVoice(mainloopstartat);
    toMainLoop = true;
    achievement(kMakeOverAchievement);
}

void DogPlayLogic::sayDogVeryNiceMakeOver() {
    dogReactsToTalkS->dogSaysOnChangeApperal();
}

} // namespace paw
