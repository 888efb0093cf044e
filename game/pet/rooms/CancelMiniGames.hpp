#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Sequence.hpp"
#include "engine/objects/World.hpp"

#include <string_view>

namespace paw::engine {
class Camera;
}

namespace paw {

class DogPlayLogic;
class DogReactsToTalk;
class GardenLogic;
class MainButtonsLogic;
class RandomEventsLogic;
class SnackAddWatchLogic;
class SwitchHousesLogic;
class bathroomLogic;
class kitchenLogic;
class parrotGameLogic;

// The home's stopper of everything, on "CancelGames": it ends the running activities and gives
// back what they took, moves the pet between the rooms and the porch, stages the crane game over
// the home and opens delayed reward windows.
class CancelMiniGames : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    static constexpr std::string_view objectName = "CancelGames";
    static constexpr float craneTransition = 0.2f;
    static constexpr float craneTouchSafety = 1;
    static constexpr float craneButtonsHide = 0.5f;
    static constexpr float cranePrizeDelay = 0.61f;
    static constexpr int craneTries = 5;

    // ---- activity pieces, set in the scene; a missing one is skipped ----
    ObjectRef SHOWER_GAME, ToiletWindow_NOFF, Pets_NOFF, ToDoListCanvas_NOFF, miniGameChoice_NOFF,
        SevenDaysRewardWindow_NOFF, salesRewardWindow_NOFF, LockedFeature_NOFF, PetStatsRPG_NOFF,
        CanvasDiploma_NOFF, itemSelector, WatchAnAdd_NOFF;
    ObjectRef ToothBrush, Mouth, Ticks, tickbaskets, ticktool, magnifyglass, bowlCount;
    ObjectRef Sponge, Bubbles, BubblesParrent, ShowerHead, WaterDrop, ShowerGame, Flees, spraycans, fume1,
        fume2, fume3, fume4;
    ObjectRef cupwater, bowlfoodwaterfull, cupDrop, parentWater, parentFood, foodBagParrent, heartb, boneb;
    ObjectRef FortuneBall, SecretsShow, parrotGameObj, writeTalk, trashBin, sheepCountSleep_NOFF;
    ObjectRef DogSayCloud, CanvasYourRoom_HOUSE_NOFF, CanvasMain, CanvasCoins, RoomSprites;
    // An accident's pictures stand in front of the crane's pieces: they wait hidden while it runs.
    ObjectRef AccidentPictures;
    engine::Prefab canvasCraneTransition, BoxBuilderGame;
    ObjectRef Background_NOFF, ChooseBreedHeadBody;

    // ---- collaborators ----
    engine::Ref<DogReactsToTalk> dogReactsToTalkS;
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<MainButtonsLogic> mainBtnLogic;
    engine::Ref<bathroomLogic> bathroomLogicS;
    engine::Ref<kitchenLogic> kitchenLogicS;
    engine::Ref<GardenLogic> gardenLogicS;
    engine::Ref<parrotGameLogic> parrotGameLogicS;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<SnackAddWatchLogic> snackAddWatchLogicS;
    engine::Ref<SwitchHousesLogic> switchHousesLogicS;
    engine::Ref<engine::Camera> OverlayCamera;

    // ---- state and placement ----
    ObjectRef boxBuilderGameA;
    float cameraOriginalSize = 6;
    engine::Vector3 dogSize{1, 1, 1}, dogPosition;
    bool petsWereActive = false;
    int clawGamePlay = 0;
    engine::Vector3 dogNormalScale{1, 1, 1};
    // The pet surface's share of its room scale on the porch.
    static constexpr float porchScale = 0.65f;
    engine::Vector3 dogPositionOutdoors{-11.4f, 5.66f, 0};
    engine::Vector3 dogPositionTouchNormal{-13.12f, 6.06f, 7.2f};
    engine::Vector3 dogPositionTouchOutdoors{-11.8f, -0.2f, 7.2f};
    engine::Vector3 dogScaleTouchOutdoors{0.7f, 1.7f, 1};
    // Where the crane staging puts the pet and the game.
    engine::Vector3 dogPositionCrane{-19, 8.5f, 0};
    engine::Vector3 cranePosition{-12.5f, 9.5f, 0};
    float craneCameraSize = 7.5f;

    // ---- activities (CancelMiniGames.cpp) ----
    void requiredReferences(engine::RequiredReferences& needs) const override;
    void StopAllGames();
    void stopShower();
    void stopFlees();
    void stopWaterGame();
    void stopFoodGame();
    void stopTickGame();
    void StopToothGame();
    void cancelSnackOnSwitchHouse();
    void callToCompleteResetDOGGO();
    void disableSnackAdWatchDelay() { cancelSnackOnSwitchHouse(); }

    // ---- pet placement (CancelMiniGames.cpp) ----
    void moveDogToDefaultPositionAndScaleSafety();
    void moveDogToHousePorchOrHome(bool toPorch);
    void setDogNormalScale(engine::Vector3 scale) { dogNormalScale = scale; }
    void prepareForOutdoorsBtns();

    // ---- crane game and reward windows (CancelMiniGamesCrane.cpp) ----
    bool isCraneGameRunning() const;
    void CraneGameMainSceneStart();
    void CraneGameMainSceneStartA();
    void onCraneAdsReward();
    void stopCraneGame(int rewardID, int rewardQuantityPass, bool hasReward);
    void showRewardPassRewardDelayStart(int rewardID, int rewardQuantityPass, float delay);
    engine::Sequence showRewardPassRewardDelay(int rewardID, int rewardQuantityPass, float delay);
    engine::Sequence showRewardGlobalDelay(int rewardID, int rewardQuantityPass, float delay);

private:
    void CraneGameMainSceneStartB();
    void stopCraneGameB();
    void hideButtonsCrane();
    void restartTimer(std::string_view name, float delay, void (CancelMiniGames::*method)());
    void craneTransitionCopy();
    void setCraneHomeShown(bool shown);
    void whineBackOn();
    // The three walls the crane staging hides and puts back as they were.
    ObjectRef craneWalls_[3];
    bool craneWallsShown_[3] = {};
};

} // namespace paw
