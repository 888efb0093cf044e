#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class GameObject;
class Image;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class BalancedDietLogic;
class DogPlayLogic;
class DogReactsToTalk;
class EnergyBarLogic;
class EventInfoLogic;
class FingerPawLogic;
class GardenLogic;
class MainButtonsLogic;
class SheepCountSleep;
class SnailsLogic;
class SwitchHousesLogic;
class WatchAnAddLogic;
class ballChoice;
class bathroomLogic;
class bodyTouchGeneral;
class flyLogicTogether;
class kitchenLogic;
class sponsorshipLogic;

// The home's random events: counts the room switches, starts the round's next event in its room,
// takes the home back to normal when the event's game reports, and keeps the retry offer and the
// adaptive difficulty of the skill games.
class RandomEventsLogic : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // Random event ids.
    static constexpr int ballEvent = 1, pawEvent = 2, sheepEvent = 3, dietEvent = 4, fliesEvent = 5,
                         snailsEvent = 6;
    // Adaptive game ids.
    static constexpr int sheepGameID = 1, snailsGameID = 2, ballGameID = 3, lastBallGameID = 9;
    static constexpr float startDelay = 0.5f;

    // ---- state ----
    int randomEventsStartAtInt = 0;
    int randomEventsStartCount = 0;
    bool hasCollectedOneFlower = false;
    bool randomEventRunning = false;
    bool anniversaryON = false;
    int thisDayAniversery = 0;
    int gameIDpass = 0;
    bool sheepGameFromSleep = false;
    bool wasTaskBtnOn = false, puzzleWasOn = false;
    int testThisGame = 1;

    // ---- set in the scene ----
    ObjectRef talkBtn, cameraBtn, taskBtn, puzzleGameBtn, lightSwitchBtn, sevenDayBtn, saleBtn, actionButton,
        helperFirstTime;
    engine::Ref<engine::Image> puzzleButton_NOFF;
    ObjectRef BodyTouch;
    ObjectRef ballSet, toyHolder, QuibboToy, topWall, dietPanel, anniversaryPanel, CancelRandomEvent_NOFF,
        watchAddChance_NOFF, watchAddSheepSleep, sheepSleepGamey_NOFF, envelopeWorldMessage_NOFF,
        flowerHolder, showHaveFun_NOFF;
    engine::Ref<FingerPawLogic> pawGame;
    engine::Ref<BalancedDietLogic> balancedDietLogicS;
    engine::Ref<flyLogicTogether> flies;
    engine::Ref<SheepCountSleep> sheepCountSleepS;
    engine::Ref<SnailsLogic> snailsLogicS;
    engine::Ref<platform::AudioSourceComponent> cakeSound;
    engine::Ref<SwitchHousesLogic> switchHousesLogicS;
    engine::Ref<MainButtonsLogic> mainButtonsLogicS;
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<DogReactsToTalk> dogReactsToTalkS;
    engine::Ref<kitchenLogic> kitchenLogicS;
    engine::Ref<bathroomLogic> bathroomLogicS;
    engine::Ref<EnergyBarLogic> energyBarLogicS;
    engine::Ref<bodyTouchGeneral> bodyTouchGeneralS;
    engine::Ref<GardenLogic> gardenLogicS;
    engine::Ref<ballChoice> ballChoiceS;
    engine::Ref<sponsorshipLogic> sponsorshipLogicS;
    engine::Ref<EventInfoLogic> eventInfoLogicS;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;

    // ---- counting and the choice (RandomEventsLogic.cpp) ----
    void randomEventsStartLogic();
    void onNewDaySetRandomEvents();
    void setHasPickedAtLeastOneFlower() { hasCollectedOneFlower = true; }
    void startRandomEvent();
    // The event's id of the round: drawn from the saved list, the give paw the very first time.
    int drawRandomEventId();
    void testGame();
    void testAniverseryOnAndSetRandomTEST();
    void randomEventsDisableTestingTESTING();
    bool getRandomGameState() const { return randomEventRunning; }
    bool randomEventRunningGet() const { return randomEventRunning; }
    bool isRandomEventShowerRunning() const;

    // ---- the starts (RandomEventsLogicStart.cpp) ----
    void prepareForRandomGameGeneral();
    void ballGameOn();
    void pawGameOn();
    void countSheepsON();
    void balancedDietON(int meat, int vegetable, int fruit);
    void fliesON();
    void snailGardenON();
    void aniverseryON();

    // ---- the endings (RandomEventsLogicEnd.cpp) ----
    void onRandomEventWinFail(int id, int adaptiveValue, bool won);
    void randomEventEndGeneral();
    void randomEventEndDiet();
    void randomEventEndSheepSleep();
    void randomEventEndAnniversery();
    void aniverseryOFF();
    void ballGameOff();
    void countSheepsOFF();
    void snailGardenOFF(bool won);
    void sheepStuffHide();
    void onCancelRandomEvent();
    void cancelBalancedDiet();

    // ---- the bedtime sheep game (RandomEventsLogicSheep.cpp) ----
    void countSheepsONfromSleep();
    void onSheepGameSleepOFF(bool won);
    void onSheepGameSleepOFFlightsOFF();
    void onSheepGameCancelgame();

    // ---- the retry offer and the difficulty store (RandomEventsLogicRetry.cpp) ----
    int getAdaptiveDifficultyLevel(int gameID);
    void onEndGameSaveDifficultyFactor(int gameID, int value);
    void adaptiveLearningOnGameFailedDo();
    void onWatchedAddRewardRestartCorrectGame();
    void onWatchedAddFailedToGetAd();
    void onCancelWatchAdd();
    void resetOnCollorBtn();
    void adaptiveGameSetIdOnStart(int gameID) { gameIDpass = gameID; }

    // ---- fun meter and delayed reward windows (RandomEventsLogicFun.cpp) ----
    void startFunUpOnTouch(int toyID);
    void startFunUpOnTouchPettting();
    void stopFunUpOnTouchPettting();
    void showRewardCraneGame(int rewardID, int rewardQuantityPass);
    void showRewardGlobalDelayA(int rewardID, int rewardQuantityPass);

    // Bound to scene events; they do nothing.
    void onWinSay() {}
    void onFailedSay() {}
    void pawGameON_2() {}
    void onCancelRandomEventDo() {}
    void WatchAnAddToTryAgain() {}

    // A sponsor's plane is on screen.
    bool planeShown() const;

private:
    bool inOutdoorRoom() const;
    void lockArrows();
    void arrowsAndJigsaw();
    void say(int line);
    void petTouch(bool on);
    void roomStep(void (SwitchHousesLogic::*room)());
    void endCommon();
    void hideSubButtons();
    void openFailed();
    void openReward();
    void hideRemembering(const ObjectRef& object, bool& was);
    void showRemembered(const ObjectRef& object, bool& was);
    void flowerCollidersOn();
    void showButtonsBack();
    void whineWhenBackInLoop();
    void fliesOut();
    void pawEnd();
    void dietEnd();
    bool isBallGameID() const { return gameIDpass >= ballGameID && gameIDpass <= lastBallGameID; }
    void easier();

    // Shown when the event began: the light switch, the seven-day and sale buttons, the first-time hint.
    bool lightWasOn = false, sevenDayWasOn = false, saleWasOn = false, hintWasOn = false;
};

} // namespace paw
