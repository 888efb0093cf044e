#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"
#include "engine/objects/World.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class Camera;
class Canvas;
class GameObject;
class Text;
} // namespace paw::engine
namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class AdsNetworkListenerCup;
class EventInfoLogic;
class LanguageChangeClass;
class SceneTransitions;
class boxBuilderGame;
class coinWalkLogic;
class cupGameDogLogic;
class decrementStatsTest;
class dropCoinsAndCopy;

// The cup game: a cat under one of three cups, a shuffle that speeds up with every level, coins and
// XP in a basket for a right pick, then the crane, then claim or go on.
class cupGameLogic : public engine::Component {
public:
    static constexpr std::string_view objectName = "GameLogic";
    static constexpr std::string_view remoteSpeedKey = "CupGameSpeed";
    static constexpr std::string_view failedPlacement = "cupgame_failed";
    static constexpr int coinsRewardId = 100; // CupGameGetCoinsAmountForLevel
    static constexpr float levelStartDelay = 1.4f;
    // The harder shuffle's extra clip runs this much faster than the cat's speed.
    static constexpr float mixSpeedBonus = 2.5f;
    static constexpr float coinsDelay = 4, sayDelay = 2, neutralDelay = 4, adsDelay = 2.5f;
    static constexpr float craneCoinDelay = 0.2f, craneExtraDelay = 1;
    static constexpr float craneCameraSize = 7.5f, cameraSize = 6, cameraTime = 1;
    static constexpr float endUiDelay = 3, largeXpDelay = 1;
    // The large XP popup's parent, by name, and its scale there.
    static constexpr const char* xpCanvas = "CoinsCanvas";
    static constexpr float largeXpScale = 85;
    static constexpr int funPerChoice = 5;
    static constexpr const char* playText = "Play";
    static constexpr const char* welcomeLevelText = " Quibbo\n:)";

    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool choicePassRightWrong = false;
        bool interstitialShowA = false;
    };
    // The last pick was right (the pet video reacts on it).
    static inline engine::StateField<&PerGame::choicePassRightWrong> choicePassRightWrong;
    // The interstitial after a loss is showing.
    static inline engine::StateField<&PerGame::interstitialShowA> interstitialShowA;

    // ---- level and speed ----
    int currentLevel = 1;
    int startJumpMixingLevel = 5;
    float speed = 1, startedSpeed = 1;
    float speedMultiplyer = 0.1f, speedMultiplyerStarted = 0.1f;
    float timeAnimation = 0, timeAnimation2 = 0, timeAnimation3 = 0;
    // ---- timing ----
    float setDelay = 3;
    float lerpTime = 0.5f, currentLerpTime = 0;
    bool movedToPositionTransform = true;
    engine::Vector3 startPos, endPos, startPos1, endPos1, startPos2, endPos2;
    // ---- prize ----
    int giveCoinsInt = 1;
    int xpHolderTogether = 0;
    int coinsRemoved = 0, xpRemoved = 0;
    int coinsLeft = 0;
    bool hasClaimedHalfReward = false;
    engine::Ref<engine::GameObject> itemReward;
    engine::Vector3 originalScale{1, 1, 1};
    // ---- camera ----
    engine::Vector3 cameraOriginalPos;
    float cameraSizeToGo = 6, cameraSizeActual = 6, timeStart = 0;
    bool changingCameraSize = false;

    // ---- set in the scene ----
    engine::Ref<engine::Animator> CupCatAnimator;
    engine::Ref<engine::GameObject> cup1, cup2, cup3, cup1Sprite, stools;
    engine::Ref<engine::Animator> cloudyAnimator;
    engine::Ref<engine::Text> textCloudy;
    engine::Ref<engine::GameObject> startButton, claimButton, ButtonStartNice;
    engine::Ref<engine::Text> startButtonText, claimButtonText, lvlText;
    engine::Ref<engine::GameObject> MakeAchoice_NextLevel, WarningLooseItems_NOFF;
    engine::Ref<engine::Text> looseItemsTxt, keepItemsTxt;
    engine::Ref<engine::GameObject> coonObject, EndUi, coinParent;
    engine::Ref<dropCoinsAndCopy> setCoinsDrop;
    engine::Ref<boxBuilderGame> boxBuilderGameS;
    engine::Ref<cupGameDogLogic> videoLogicScript;
    engine::Ref<engine::GameObject> backgroundPlayer;
    engine::Ref<engine::Camera> cameraMainCam;
    engine::Ref<engine::GameObject> cameraMainObject;
    engine::Ref<engine::Canvas> canvasBack, canvasCupGame;
    engine::Ref<platform::AudioSourceComponent> mixDrumsSfx, loungeSfx;
    engine::Ref<coinWalkLogic> coinWalkLogicS;
    engine::Ref<EventInfoLogic> eventInfoLogicS;
    engine::Ref<AdsNetworkListenerCup> adNetworkListener;
    engine::Ref<SceneTransitions> sceneTransitions;
    engine::Ref<decrementStatsTest> setStatsFromDiffScenes;
    engine::Prefab puffFab;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;
    void lateUpdate() override;

    // ---- a level (cupGameLogic.cpp) ----
    void startLevel1();
    void startMixing();
    void startMixing2();
    void setMixTimeAfterMix();
    void selectTheCatCup();
    void RightChoice();
    void WrongChoice();
    void setSortingOrderRnadom();
    int getCoinsLeft() const { return coinsLeft; }

    // ---- the crane and the end of a run (cupGameLogicRun.cpp) ----
    void startCraneGame();
    void dropCoinsFromCrainIntoBarrel(int itemQuantity);
    void dropItemFromCrainIntoBarrel(engine::GameObject* item);
    void stopCraneGame();
    void claimPrizeAndStopGame();
    void onGoBackToMainClick();
    void onGoBackToMainClickReallyGo();
    void giveRewardItemsInListOnWatchedAd();
    void restartButtonsWatchedAd();

    // The pet's line in the speech cloud.
    void say(std::string_view line);

private:
    void restartTimer(std::string_view name, float delay, void (cupGameLogic::*method)());
    void beginMix();
    // Sets one of five numbered parameters and returns the length of the clip of that number.
    float pickClip(std::string_view parameter, bool asTrigger, std::string_view clip);
    void goCoinsGo();
    void sayWin();
    void wrongSay();
    void showAds();
    void goBackToNeutral();
    void StartNextOrRestartGame();
    void changeCameraSize(float to);
    void moveDoggo(engine::Vector3 to, engine::Vector3 scale);
    void puffAtPet();
    void setCanvasesWorld(bool world);
    void payHalf();
    void showEndUiRight();
    void setBtnRestartIn();
    void resetSpeed();
    void showLevelText();
    std::string language() const;
    static const LanguageChangeClass* texts();
};

} // namespace paw
