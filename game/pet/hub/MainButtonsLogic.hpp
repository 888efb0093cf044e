/*
 * Gathers the references, flags and method groups of the home's button hub in one class. The
 * groups live in the source files named in the section comments and share every field, so a flag
 * changed by one group is seen by the others. Buttons have three independent states: shown,
 * hit-tested and handling presses; the clickability sets change the last two, and the hide and
 * show methods the first. Scene references may be unset unless requiredReferences lists them.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Sequence.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace paw::engine {
// Declaring these names is enough here, since the class holds them only through Ref or pointers; a
// source file that calls into one includes its header.
class Animator;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace paw::engine

namespace paw {

// The lower-case names are separate types with that exact spelling, and the references below
// depend on it.
class CancelMiniGames;
class DogPlayLogic;
class DogReactsToTalk;
class GardenLogic;
class RandomEventsLogic;
class SleepLogic;
class SocialAspectLogic;
class SwitchHousesLogic;
class YourRoomLogic;
class ballChoice;
class bathroomLogic;
class kitchenLogic;
class lightSwitchLogic;
class petStatsRpgShow;
class recordRepeatLogic;
class snackLogic;
class tutorialLogic;

// The home screen's button hub, on "ButtonsScript": the action button and the room menus it opens,
// the care, feature and play buttons, the fixed buttons, the wish helper and the sponsor logo.
class MainButtonsLogic : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // Parameters of the sub-button layout and of the action button's state machine.
    static constexpr std::string_view stopClicks = "stopClicks";
    static constexpr std::string_view isReseted = "isReseted";
    static constexpr std::string_view busy = "busy";
    // Sprite resources.
    static constexpr std::string_view busyicon = "busyicon";
    static constexpr std::string_view actionbtn = "actionbtn";
    static constexpr std::string_view confirmBtn = "confirmBtn";

    // The logo's frame on the room menu.
    static constexpr float logoFrameWidth = 175;
    static constexpr float logoFrameHeight = 75;

    // ---- collaborators, set in the scene ----
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    // setEverythingClickable calls through this reference without a check.
    engine::Ref<SwitchHousesLogic> switchHousesLogicS;
    engine::Ref<CancelMiniGames> cancelGames;
    engine::Ref<GardenLogic> gardenLogicS;
    engine::Ref<YourRoomLogic> yourRoomLogicS;
    engine::Ref<ballChoice> ballChoiceS;
    engine::Ref<kitchenLogic> kitchenLogicS;
    engine::Ref<bathroomLogic> BathroomLogicS;
    engine::Ref<snackLogic> snackLogicS;
    engine::Ref<SleepLogic> sleepLogicS;
    engine::Ref<lightSwitchLogic> lightSwitchLogicS;
    engine::Ref<petStatsRpgShow> petStatsRpgShowS;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    // The only logic collaborator whose field name shares nothing with its type;
    // requiredReferences lists it as parrotMainLogic.
    engine::Ref<recordRepeatLogic> parrotMainLogic;
    engine::Ref<tutorialLogic> tutorialLogicS;
    engine::Ref<RandomEventsLogic> randomEventsS;
    engine::Ref<SocialAspectLogic> socialAspectLogicS;

    // ---- state machines, set in the scene ----
    engine::Ref<engine::Animator> btnMainAnim;
    // All three state machines are required references.
    engine::Ref<engine::Animator> actionButtonAnimy;
    engine::Ref<engine::Animator> cloudyAnimator;

    // ---- buttons and objects, set in the scene ----
    ObjectRef ActionButton;
    // Empty until start copies busyicon into it, which also overwrites any value given earlier.
    std::string BusyS;
    // The first seven are in both hub lists. hideAllButtons hides them and showAllButtons does not
    // bring them back. cloudyTablet is shown by handleToothTablet on narrow screens.
    ObjectRef FoodB_2, WaterB_1, SnackB_3, ToothB_1, ShowerB_2, FleeB_1, TicksB_2, toiletBtn,
        toiletWindow_NOFF, cloudyTablet;
    // TranslatorBtn, BoneB_4 and WriteTalkB are the only ones here that the hub lists cover: the
    // first for hit-testing alone, the other two for both switches.
    ObjectRef TranslatorBtn, BoneB_4, CatB_4, FortuneB_5, fortuneBall_NOFF, fortuneBall, parrotGameB_7,
        secretsShowBtn, secretsShow_NOFF, diplomaBtn, CanvasDiploma_NOFF, WriteTalkB, writeStuff, kidMode_Btn;
    // Of these only PlayGamesB is in the hub lists and in requiredReferences, so any other may be
    // null and is not reached by setEverythingClickable.
    ObjectRef PlayGamesB, miniGames, CupB_1, WalkB_2, RealWalkB_3, WheelB_6, matchGameBtn, craneGameBtn,
        quibboGameBtn, realWalkBtn, fortuneGameIcon;
    // Hit-testing alone is switched for these three; hideAllButtons leaves them as they are.
    ObjectRef buildBtn, colorBtn, toysBtn;
    // These four are hit-tested through the hub list, and both hideAllButtons and showAllButtons
    // cover them.
    ObjectRef InviteWalkBtn, AddFriendBtn, NaughtyBtn, SendGiftBtn;
    // All four are in the hit-testing list only. In the garden tutorial flowerBtn stays on while
    // the other three follow the flag.
    ObjectRef flowerBtn, butterflyBtn, fertBtn, toolsBtn;
    // ShopB is in both hub lists; buyStuffWindow is in neither.
    ObjectRef ShopB, buyStuffWindow;
    // Only talkBtn, achivementsBtn, activitesBtn, puzzleBtn and cameraBtn belong to the hub lists.
    // The four names ending in T are switched together by trippleBtnsClickableSet, so the general
    // sets do not reach them.
    ObjectRef talkBtn, talkBubbleDog, achivementsBtn, activitesBtn, puzzleBtn, cameraBtn, coinsBtn,
        lightSwitchBtn, dailyRewardBtn, salesRewardBtn, disciplineBtn, trippleButton, ShopBtnT, MemoriesBtnT,
        DogChoiceBtnT, SettingsBtnT;
    // helperObject may be unset and is checked before use, while helperRibbon is required. The
    // general off and on sets also hide and show helperObject.
    ObjectRef helperObject, helperRibbon, handShow, handHelp_NOFF, energyBarShow, LockedFeature_NOFF;
    // getTransformForAllBtns is the parent whose direct children unactivateAllchilds turns off, so
    // an object placed under it in the scene is turned off too.
    ObjectRef getTransformForAllBtns, reactionHeadBody, trashy, Ticks, lightBulb, resetedSFX;
    // The logo image is a required reference, but the text below it is not, so that one needs a
    // null check before use.
    engine::Ref<engine::Image> sponsorLogoImg;
    engine::Ref<engine::Text> sponsorImageTxt;
    ObjectRef sponsorImageBtns_NOFF, Sponsorship_NOFF, sponsorCrateImgA;

    // ---- state ----
    int clickCount = 0;
    int actionButtonSetLogic = 0;
    bool kitchenClicked = false, bathRoomClicked = false, bedRoomClicked = false, livingRoomClicked = false,
         gardenClicked = false, yourRoomClicked = false, outdoorsClicked = false;
    bool fleaClicked = false, tickClicked = false, showerClicked = false, toothClicked = false,
         foodGiveClicked = false, waterGiveClicked = false;
    bool sleepClicked = false;
    bool healthClicked = false, parrotClicked = false, fortuneClicked = false, fortuneBallReal = false,
         secretsClicked = false;
    bool clickedHelper = false;
    // Starts as true, so the helper takes clicks unless one of the setters below turns it off.
    bool enableHelperClick = true;
    bool sponsorshipImageLoaded = false;
    engine::Ref<engine::Transform> buttonToFront;
    int storeIndex = 0;
    int index = -1;         // may be set in the scene
    bool testITnow = false; // set only in the scene
    int testThis = 0;       // set only in the scene

    // Reads the tutorial preference and the current level once, so a later change to either is not
    // picked up here.
    void start() override;
    // Starts a new half-second wait for the logo each time the hub is enabled.
    void onEnable() override;
    // A reference that becomes optional must leave this list and gain a null check wherever it is
    // used.
    void requiredReferences(engine::RequiredReferences& needs) const override;

    // ---- clickability sets (MainButtonsLogic.cpp) ----
    void setAllButtonsNotClickable();
    // Counterpart of setAllButtonsNotClickable. Calls do not nest: a single call turns everything
    // on, however often the buttons were turned off.
    void setAllButtonsClickable();
    // Takes effect at once for both values and does not touch the light switch or the buttons
    // ending in T.
    void setEverythingClickable(bool clickable);
    void setClickableLightSwitch(bool clickable);
    void setClickableTrippleBtn(bool clickable);
    // Switches the four buttons ending in T; the triple button itself has its own setter above.
    void trippleBtnsClickableSet(bool clickable);
    // Overlaps the hub lists in talkBtn and activitesBtn, so a later general set overrides those
    // two but not the reward buttons.
    void extraButtonsTutorialClickableSet(bool clickable);
    void setBtnsForPooLooGame(bool clickable);
    // Sets both switches, so isActionBtnActive follows this call, provided the object has a button
    // component.
    void setActionBtnClickable(bool clickable);
    // With false the other garden buttons and the action button are clickable again; the flowers
    // are on in both cases.
    void setButtonsStateForGardenTutorial(bool flowersOnly);
    void movieGardenButtonsFreeze();
    // Sets the three buttons to on without recalling whether they were on before the freeze.
    void movieGardenButtonsUnFreeze();
    // The bubble comes back through movieGardenButtonsUnFreeze or setEverythingClickable(true).
    void talkBubbleDogDisableNowOnLevelUp();
    // Returns at once and the buttons come on after the wait. No handle is kept, so a caller has
    // nothing to cancel it with.
    void delayedSetAllButtonsClickable(float seconds);
    // Also sets clickCount to 0. Hiding does not change the clickability switches, so a button
    // shown again keeps the ones it had.
    void hideAllButtons();
    void showAllButtons();
    // Turns the objects themselves off, so setAllButtonsClickable alone does not bring them back.
    void unactivateAllchilds();
    bool isActionBtnActive() const;
    void onSkipTutRunHelper();
    void setOnHelperClickBool(bool on) { enableHelperClick = on; }
    // Has the same effect as setOnHelperClickBool; both write the one flag, and the last call
    // wins.
    void tutorialSetHelperClickable(bool on) { enableHelperClick = on; }
    void setIsTutorial(bool on);
    void handleToothTablet();

    // ---- action button and room menus (MainButtonsLogicMenus.cpp) ----
    void onActionButtonClickHouses();
    void onActionButtonClick();
    void actionButtonLockFix();
    void ifActionButtonOpenedClose();
    void hideHouseButtonsActionRandomEvents();
    void onSubBtnClickHide();
    void setActionButtonLogicForHouse(int house);
    void openItemsForHouse(bool resetState);
    void closeItemsForHouse();
    void closeItemsForHouseFORCED();
    // Another name for closeItemsForHouseFORCED, so a change there reaches this caller too.
    void hideAllButtonsRandomEventAnniversery() { closeItemsForHouseFORCED(); }
    void hideAllBtnsNewForced();
    void allBoolToMainFalse();
    void resetAllBtnsState();
    void resetActionButtonBoolEveryt();
    void setActionToResetToothBrush();
    // Resets the press count alone: no button, animation or room flag changes.
    void setActionToResetState() { clickCount = 0; }
    // Identical to setActionToResetState; a change to what a reset means must be made in both.
    void setActionBtnIntToZero() { clickCount = 0; }
    void setActionBtnToResetNew();
    void setActionBtnBusy();
    void setActionTotallyReset();
    void setActionBtnNotBusyAgain();
    void completeActionBtnReset();
    void setActionButtonIconToConfirmLayout(bool layoutOrNormal);
    void afterTutorialSetBools();
    void clearAllGames();
    void toDefaultLoopDogy();

    // ---- care buttons and relays (MainButtonsLogicCare.cpp) ----
    void onClickFood();
    void onClickWater();
    void onSnackClick();
    void onToothClickNew();
    void onShowerClickNew();
    void onFleelClickNew();
    void onTickClickNew();
    void onClickToiletBtn();
    void onClickBlanketBtn();
    void onClickMaskBtn();
    void onClickBlanket();
    void onClickMask();
    void onFoodGiveClicked();
    void onWaterGiveClicked();
    void onToothClicked();
    void onShowerClicked();
    void onTickClicked();
    void onFleaClick();
    void onSleepClicked();
    void onWakeUpClicked();
    void snackCallFromAdsNew();
    void poopGameEndPass();
    void setActionButtonNotBusyAgainPooLoo();
    void onClickHealth();
    void onClickHygiene();
    // The bedroom shares the hygiene handler, so a change in that handler affects both presses.
    void onClickBedroom() { onClickHygiene(); }
    void onClickLivingRoom();

    // ---- feature, play, shop and social buttons (MainButtonsLogicFeatures.cpp) ----
    void onDogTranslatorClick();
    void onParrotGameClicked();
    void onClickFortuneBall();
    void onFortuneClicked();
    void onBoneClick();
    void onCatToyClick();
    void onCloseFortuneBall();
    void onClickWriteTalk();
    void onClickSecrets();
    void closeSecrets();
    void onClickDiplomaShow();
    void onAchievementsClick();
    void onClickKidModeNew();
    void onClickKidModeExtra();
    // The microphone is allowed again: the talk button takes presses.
    void setBoolCanSpeakTrue();
    void onClickSocial();
    void onClickSocialNaughtySend();
    void onClickSocialFriendInvite();
    void onClickSocialGiftSend();
    void onClickSocialWalkInvite();
    void onClickGardenFlowers();
    void onClickGardenBut();
    void onClickGardenFert();
    void onClickGardenExtra();
    void onGardenToolsClicked();
    void onClickColorBtn();
    void onClickBuildBtn();
    void onClickToyBtn();
    void onClickShop();
    void onClickShopClose();
    void disableOnEndBuyStuff();
    void onClickPlayGames();
    void showPlayGames();
    void onWalkGameDailyShow();
    void onClickSelectMiniGame();
    void delayedShowHandHelperMiniGames();
    void onEarnCoinsPlayGames();
    void onPlayCraneCoinsPlayGames();
    void goToCraneGame();
    // Forwards to goToCraneGame and adds nothing of its own.
    void goToCraneGameWhine() { goToCraneGame(); }
    void showLockedFeature(int id);

    // ---- wish helper and try-a-feature (MainButtonsLogicHelper.cpp) ----
    void onHelperLogicClick();
    void onHelperFeatureTryClick(int passFeature);
    void ribbonPos12ifDONE();
    void hideHelper();
    void hideRibbon();
    void enableBackHelper();
    // The helper methods and pointing steps by name ("foodHelp", "ribbonPos1", ...), for timers and
    // for the scene's own entries; an unknown name does nothing.
    void helperMethod(std::string_view name);
    void pointingStep(std::string_view name);
    void onClickLetsPlayFun();
    void puzzleHelperID();
    void energyOutHelp();
    void petMeHelpNoBts();
    void petMeHelp();

    // ---- sponsor logo (MainButtonsLogicSponsor.cpp) ----
    void setImageIntoSponsorHolder(bool setPositionNow);
    void setSponsorLogoImgOnBtn(engine::GameObject* btn, float xSize, float ySize);
    bool isSponsorshipActive() const;

private:
    // One room of the menu: its triggers, the logo's host button and the flag its opening sets.
    struct Room {
        // These views do not own their text, so it must outlive the Room, as string literals do.
        std::string_view in, out;
        // A pointer to a field, not to an object: a Room names which button or flag to use, and
        // the hub it is applied to supplies the actual one.
        ObjectRef MainButtonsLogic::*host;
        bool MainButtonsLogic::*opened;
    };
    // Being static it cannot read a hub's fields, so the caller applies the returned Room's member
    // pointers to its own instance.
    static const Room* roomOf(int house);
    // The buttons every clickability set switches together.
    std::vector<engine::GameObject*> hubHitButtons() const;
    // A subset of hubHitButtons, and it should stay so when a button is added.
    std::vector<engine::GameObject*> hubPressButtons() const;

    void playClick();
    // The action button leaves its busy look.
    void actionButtonBack();
    bool stopClicksSet() const;
    bool menuGuard() const;
    bool tutorialRuns() const;
    int tutorialStep() const;
    void tutorialNext(int jumpTo = 0);
    bool featureUnlocked(int id) const;
    void openMenuForCurrentRoom();
    void closeParrot();
    void ribbonOn(engine::GameObject* target);
    void ribbonHideIfShown();
    void magicPoof();
    void changeRoom(int house);
    // The method must belong to this class and take no arguments; the compiler checks this, unlike
    // the lookups by name below.
    void restartTimer(std::string name, float delay, void (MainButtonsLogic::*method)());
    void serveWish(int wish);
    void tutorialHelperStep();
    // Only declared here: the lookups below return pointers, so the layout can change without
    // touching this header.
    struct HelperMethod;
    struct PointingStep;
    static const HelperMethod* helperMethodOf(std::string_view name);
    static const PointingStep* pointingStepOf(std::string_view name);
    void restartNamed(std::string_view name, float delay, bool pointing);
    void showGlobalHandOn(std::string_view objectName, bool isUI, float lifeSpan, bool flip, float offsetX,
                          float offsetY);
    void refuseHelper();
    void lockedTouchFeature(int bordercolli, int shibainu, void (MainButtonsLogic::*unlocked)());
    void startBone();
    void startCatToy();
    void showPlayGamesList();
    // Takes an operation of SocialAspectLogic without arguments; the forward declaration is enough
    // to name its type.
    void socialPress(void (SocialAspectLogic::*op)());
    void stopGameAttention(const std::vector<engine::GameObject*>& buttons);
    engine::GameObject* wishedGameButton(int wish) const;
    // Does its work only when run through startSequence, as delayedSetAllButtonsClickable does.
    engine::Sequence delayedClickable(float seconds);
    // The path is taken by value, so the sequence has its own copy and does not depend on the
    // caller's string lasting.
    engine::Sequence DownloadImage(std::string path, bool setPositionNow);

    // The size of the picture the logo shows; zero until one is loaded.
    engine::Vector2 logoTextureSize_{};
};

} // namespace paw
