#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine
namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class OrientationChange;
class walkVideoLogic;

// The real walk: the accelerometer tells whether the player walks; while they do, the walk clock
// runs, coins and XP fall at random seconds of each walking minute and a ribbon marks each
// interval. Coins are banked when the walk is left, XP each time the player stops.
class RealWalkLogic : public engine::Component {
public:
    static constexpr std::string_view coinTag = "PickUp";
    static constexpr std::string_view xpTag = "extra1";
    static constexpr std::string_view xpCanvas = "OverDogCanvas";
    static constexpr std::string_view partyStartedEvent = "RealWalkSocialPartyStarted";
    // Reward ids of the coin range per minute.
    static constexpr int minCoinsReward = 51, maxCoinsReward = 52;
    static constexpr int walkXpScene = 11;
    static constexpr int walkBonusTask = 5;
    static constexpr float firstTick = 1.5f, coinDelay = 0.9f, xpDelay = 0.3f, handOnPickup = 3;
    static constexpr int coinsPickedAfter = 5;

    // ---- settings ----
    float invokeTime = 0.1f;
    float speed = 10;
    float accDrift = 1;
    int TimesChangedPosTOvalueAsWalking = 8;
    int TimesChangedPosTOvalueAsStop = 7;
    int interval = 1; // 1 stopped, 2 walking
    float partyMaxTimeLimit = 3600;
    // ---- settings of the scene ----
    float intervalRibbonSec = 60;
    float fallSpeedInSecondsRib = 3;
    float lerpSpeed = 2;
    bool generateCoinsInFirstMin = true;
    // Pickups that fell this far below the screen's centre are gone.
    float pickupsGoneBelow = 20;

    // ---- detector ----
    float walkingSpeed_X = 0, walkingSpeed_Y = 0, walkingSpeed_Z = 0;
    float walkingSpeed_Xh = 0, walkingSpeed_Yh = 0, walkingSpeed_Zh = 0;
    int countTimesChangedPos = 0, countTimeStoppedPos = 0;

    // ---- clock ----
    float time = 0, startTime = 0;
    bool countTime = false;
    float relativeTimeMin = 0, relativeTimeMinStart = 0;
    int lastSavedSeconds = 0, lastSavedSecondsRibbonGenerated = 0;
    int minutesWalked = 0;

    // ---- schedule ----
    std::vector<int> coinsToGenerateInAminute, xpToGenerateInAminute;
    std::vector<int> secondsInMinuteForCoins, secondsInMinuteForXp;
    int minCoinsInMin = 9, maxCoinsInMin = 15;
    int firstCoinTime = 0, secondCoinTime = 0;

    // ---- rewards ----
    int coinsGot = 0;
    bool hasPickedUpCoin = false;
    int pickedUpCoins = 0;
    std::vector<int> showLargeXP;
    bool isPartyActive = false;
    // What leaving has banked already, so a second way out adds only the rest.
    int coinsBanked = 0, minutesBanked = 0;

    // ---- set in the scene ----
    engine::Prefab CoinTempl, xPtempl, ribbonTempl;
    engine::Ref<engine::GameObject> CoinGeneratorTrans, TimeCheckGeneratorTrans, endPositionLerpRib;
    engine::Ref<engine::Text> intervalRibbText, timeWalking, textCoins;
    engine::Ref<engine::GameObject> helpHandCoin, particles, intervalSfx;
    engine::Ref<platform::AudioSourceComponent> walkingSound;
    engine::Ref<engine::Animator> musicAnimator, landAnimator, sunRaysAnimator, sunAnimator;
    engine::Ref<engine::GameObject> zaruAdd, zaruToolCollectCoins;
    engine::Ref<engine::GameObject> firstWalkHint;
    engine::Ref<engine::Text> firstWalkHintText;
    engine::Ref<engine::GameObject> partyBanner, partyEndNotice, partyCancelConfirm, doubleCoinsNotice;
    engine::Ref<walkVideoLogic> walkVidLogic;
    engine::Ref<OrientationChange> orientationChange;

    void requiredReferences(engine::RequiredReferences& r) const override;
    void onEnable() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDisable() override;
    // Away from the walk, a phone may end the game: what was gathered is banked first.
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    // One sampling tick of the detector.
    void hasChangedPosition();
    void onWalk();
    void onStop();

    // The detector's values from the makers' panel; a new period applies at the next enable.
    struct DevValues {
        float accDrift = 1;
        int walkingAfter = 8, stoppedAfter = 7;
        float speed = 10;
        float invokeTime = 0.1f;
    };
    void onChangeValuesDev(const DevValues& values);

    void onCoinPickupTouch();
    void onXpPickupTouch();
    // Banks the coins gathered since the last bank.
    void saveCoinsOnExit();
    // Adds the minutes walked since the last bank to today's and the all-time totals.
    void saveMinutesOnExit();
    int returnMetersWalked() const { return minutesWalked; }
    int minutesNotBanked() const { return minutesWalked - minutesBanked; }

    void setPartyActive();
    bool getPartyActive() const { return isPartyActive; }
    // The party's time is up: the hub's party list goes.
    void endPartyTimeRanOut();

    void onAdReward();
    void showDoubleCoinGot();
    void goBackToMainActivitiy();
    void goBackToMainActivitiyNow();
    void setHaveDoneOnce();
    // TODO(vehicle): not built yet
    void onTutorialCloseCheckIfDiscipline() {}
    void showClickOnZaru();
    // The routine walk's steps: its start when a routine runs, its check when the walk is left early.
    // TODO(vehicle): not built yet
    void startDisciplineGame() {}
    // TODO(vehicle): not built yet
    void onGoBackToHouseDo() {}
    void resetTime();
    void resetMinuteTime();
    void pauseAllFallingObjects();
    void resumeAllFallingObjects();

    // The walk clock's text for `seconds`: 5.25 reads "06:20".
    static std::string timeText(float seconds);
    // A fresh schedule for a walking minute.
    void buildMinuteSchedule();
    void generateAcoin();
    void generateAnXp();

private:
    // Reads the accelerometer afresh, normalised, one axis scaled and rounded.
    float sampleAxis(int axis) const;
    void grantXpBatch();
    void triggerScenery(std::string_view trigger);
    void walkClock();
    void gameplayEvents(float now);
    void ribbonEvents();
    void pickupSchedule(float now);
    // Starts the timer when the minute clock passed the list's first mark.
    void passMark(std::vector<int>& marks, const char* timer, float delay, void (RealWalkLogic::*make)());
    void flyRibbon(float now);
    void createPickup(const engine::Prefab& templ);
    void dropFallenPickups();
    void setFallingSimulated(bool on);
    void showCoins();
    // Banks coins, minutes and waiting XP once for whatever way the walk is left.
    void bankWalk();

    engine::Ref<engine::GameObject> ribbon_;
    float ribbonFlightStart_ = 0;
    bool ribbonFlying_ = false;
};

} // namespace paw
