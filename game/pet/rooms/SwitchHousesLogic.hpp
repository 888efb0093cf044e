#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Sequence.hpp"
#include "engine/objects/World.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class BedroomHandle;
class CancelMiniGames;
class DogPlayLogic;
class DogReactsToTalk;
class MainButtonsLogic;
class RandomEventsLogic;
class SpeechRecognizerVexa;
class StoreGeneralLogic;
class activateBreedTouch;
class apperalAnimator;
class bodyTouchGeneral;
class disciplineTimeGames;
class lightSwitchLogic;
class moveBottomiOS;
class setDogApperalOnStart;

// The room switcher of the home: which of the seven rooms is on screen, the arrows between them,
// each room's set-up, the room fixtures and the one-time social-page like window.
class SwitchHousesLogic : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    static constexpr std::string_view objectName = "SwitchHouses";
    static constexpr int roomCount = 7;
    // The arrow's own pause is kept out of the switch's cancel of every pending timer.
    static constexpr std::string_view arrowPauseTimer = "clickLeftRightTimeoutSet";

    // ---- scene references ----
    ObjectRef Canvas_LivingRoom, Canvas_Kitchen, Canvas_BedRoom, Canvas_BathRoom, Canvas_YourRoom,
        Canvas_Outdoors, Canvas_Garden;
    ObjectRef LivingRoomSprites, KitchenRoomSprites, BedRoomSprites, BathRoomSprites, YourRoomSprites,
        OutdoorsSprites, GardenSprites;
    ObjectRef topWall, showHaveFun_NOFF;
    // The room colour behind everything, the camera's background.
    engine::Ref<engine::Image> setCamClearColor;
    ObjectRef transRoom;
    ObjectRef left, right, buyBtnGeneral;
    engine::Ref<engine::Image> leftA, rightA;
    engine::Ref<engine::Animator> switchHousesAnimator;
    engine::Ref<engine::Text> HouseText;
    // The magic-poof effect of an arrow switch, shown by the hub on a helper's room change too.
    ObjectRef sfxMagicPoof;
    ObjectRef helperRibbon, helpInfoRibbon, MiniGameChoice_NOFF, BuyStuff_NOFF, trashCan, lightBulb,
        sunShinny, coinSFX, ToDoListCanvas_NOFF, helpSystem, apperal1, apperal2, Sponsorship;
    engine::Ref<engine::Button> Close_BtnClip;
    engine::Ref<engine::Animator> handHelper;
    engine::Prefab facebookLikeReward;
    ObjectRef FanBedroom, BathroomWaterFx, KitchenCupFx;

    // ---- collaborators ----
    engine::Ref<MainButtonsLogic> mainButtonsLogicS;
    engine::Ref<CancelMiniGames> cancelMiniGamesS;
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<DogReactsToTalk> dogReactsToTalkS;
    engine::Ref<SpeechRecognizerVexa> speechRecognizerVexaS;
    engine::Ref<lightSwitchLogic> lightSwitchLogicS;
    engine::Ref<BedroomHandle> bedroomHandleS;
    engine::Ref<bodyTouchGeneral> bodyTouchGeneralS;
    engine::Ref<activateBreedTouch> activateBreedTouchS;
    engine::Ref<apperalAnimator> apperalAnimatorS;
    engine::Ref<setDogApperalOnStart> setDogApperalS;
    engine::Ref<StoreGeneralLogic> storeGeneralLogicS;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<disciplineTimeGames> disciplineTimeGamesS;
    engine::Ref<moveBottomiOS> moveBottomScript;

    // ---- state ----
    // The room on screen: 1 living room, 2 kitchen, 3 bedroom, 4 bathroom, 5 your room, 6 outdoors,
    // 7 garden.
    int position = 1;
    // The room of the last full switch; the variants for events leave it behind.
    int currentPosition = 0;
    bool clickTimeOutPassed = true;
    float clickerTimeReset = 0.15f;
    // Start of a switch to the room's set-up; the transition plays in between. Set in the scene.
    float delaySfx = 0;
    bool toyzRoomWas = false;
    bool fanBedroomON = true, waterBathroomON = true, kitchenCupON = true;
    // The home offers the social-page reward (armed by the daily check).
    bool setFacebookShow = false;
    int setFacebookCount = 0;
    std::string izberiJezikAn;
    engine::Ref<platform::AudioSourceComponent> audioSfx;

    void start() override;
    void requiredReferences(engine::RequiredReferences& needs) const override;

    // ---- arrows and the full switch (SwitchHousesLogic.cpp) ----
    void onClickLeft();
    void onClickRight();
    void changeHouseLogic(int positionLocal, bool startWhine);
    void ChangeDirectBedroomHouse() { changeHouseLogic(3, false); }
    void setClickableSwitcher(bool clickable);
    engine::Sequence delayedSetClickableSwitcher(bool clickable, float delay);
    bool isClickableSwitcher() const;
    int getHousePosition() const { return position; }
    void forceShowSwitchHouses();
    void showOnlyTransitionNice();
    void setAllButtonsNotClickable(bool trueFalse);
    void setAllButtonsClickable();
    void hideGardenButtons();
    void onPuzzleGameClick(bool startStop);
    void onTutorialStopGardenLoop();
    bool canChange();
    void bugFixAudioVolume();
    void setShowFacebookForceTest();
    void showFacebookLikeLogic();
    // The room's colour behind the scenery; any other value gives the outdoor green.
    static engine::Color getColorRoomBacking(int room);

    // ---- room set-ups and variants (SwitchHousesLogicRooms.cpp) ----
    void livingRoomSet();
    void kitchenSet();
    void bedRoomSet();
    void bathroomSet();
    void youRoomSet();
    void outdoorsSet();
    void gardenSet();
    void handleCanvasesChange(int room);
    void livingRoomSetOnlySceneChange();
    void livingRoomSetWithoutButtonsPresentationInfoTransToo();
    void livingRoomSetWithoutButtonsPresentation();
    void youRoomSetRandomEvenets();
    void youRoomSetHelper();
    void kitchenSetRandEvents();
    void kitchenSetTutorial();
    void bathroomSetRandomEvents();
    void bathroomSetFlees();
    void bathroomSetTutorial();
    void bedRoomSetOnSheep();
    void bedRoomSetOnStart();
    void gardenSetRandomEvents();
    void gardenSetOnBackToMain();
    void craneGameSet();

    // ---- fixtures (SwitchHousesLogicFixtures.cpp) ----
    void onFanInteract();
    void onBathroomWaterInteract();
    void onKitchenPotInteract();

private:
    void arrowPress(int step);
    void arrowSwitch(int step);
    void afterArrowSwitch();
    void scheduleRoomSetUp(int room);
    void restartTimer(std::string_view name, float delay, void (SwitchHousesLogic::*method)());
    void cancelRoomTimers();
    void delayedEnableApperal();
    void setCaption(int room);
    void setCameraColor(int room);
    void petMove();
    void hubRoom(int room);
    void openMenuUnlessTrash();
    void stopGardenLoop();
    void backToNormalTouch();
    bool tutorialRuns() const;
    bool trashShown() const;
    void roomSetCommon(int room);
    void outdoorRoomCommon(int room);
    void resetAfterLeaving();
    void fanOff();
    void waterOff();
    void potOff();
    engine::GameObject* canvasOf(int room) const;
    engine::GameObject* spritesOf(int room) const;
};

} // namespace paw
