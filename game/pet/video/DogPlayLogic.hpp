#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class VideoSurface;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
class VideoPlayer;
struct VideoEvent;
} // namespace paw::platform

namespace paw {

class DogReactsToTalk;
class SwitchHousesLogic;
class MainButtonsLogic;
class CancelMiniGames;
class apperalAnimator;
class activateBreedTouch;
class onStartVideoShow;
class GardenLogic;
class RandomEventsLogic;
class disciplineTimeGames;
class statsLogic;
class tutorialLogic;
class scaleObjectToFullScreenVid;

// The video pet of the home, on "Video_LOGIC": the pet is one video per breed, and everything it
// does is a stretch of it (a segment), played once, looped, or played back to the idle loop. It
// keeps the voice track in step with the video and answers whether the pet idles.
class DogPlayLogic : public engine::Component {
public:
    static constexpr std::string_view objectName = "Video_LOGIC";
    static constexpr std::string_view firstBreedVideo = "dummypackagemp4.mp4";
    static constexpr std::string_view secondBreedVideo = "shibainumain";
    static constexpr std::string_view firstBreedVoice = "Audio/OneVoice";
    static constexpr std::string_view secondBreedVoice = "Audio/TwoVoice";
    static constexpr std::string_view videoErrorEvent = "MediaPlayerEventError";
    static constexpr float loadVideoDelay = 0.25f;
    static constexpr std::string_view goBackSprite = "goback";

    // ---- class-wide state, read directly by other parts of the game ----
    // True while the first-run tutorial or another guided tutorial runs; the tutorial sets it.
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool tutorialRunning = false;
        bool isMain = false;
        bool startedPetingVid = false;
        int XpGive = 0;
        float mainDuration = 0;
        float mainFramesStartRemove = 0;
    };
    static inline engine::StateField<&PerGame::tutorialRunning> tutorialRunning;
    static inline engine::StateField<&PerGame::isMain> isMain;
    static inline engine::StateField<&PerGame::startedPetingVid> startedPetingVid;
    static inline engine::StateField<&PerGame::XpGive> XpGive;
    static inline engine::StateField<&PerGame::mainDuration> mainDuration;
    // The idle loop's length per breed as the apparel animation counts it (905, not 890, for the
    // second breed).
    static constexpr std::array<float, 2> mainDurations{620, 905};
    static inline engine::StateField<&PerGame::mainFramesStartRemove> mainFramesStartRemove;

    // ---- set in the scene ----
    engine::Ref<platform::AudioSourceComponent> audioPlayer;
    engine::Ref<engine::VideoSurface> videoSurface;
    engine::Ref<engine::GameObject> touchDisable;
    engine::Ref<engine::Animator> DogShadow;
    engine::Ref<engine::Animator> hatUpDownAnimator;
    engine::Ref<engine::Animator> hatAnimatorBase;
    engine::Ref<engine::Animator> GlassesUpDownAnimator;
    engine::Ref<engine::Animator> GlassesAnimatorBase;
    engine::Ref<engine::Animator> cloudyHold; // the thought cloud
    engine::Ref<DogReactsToTalk> dogReactsToTalkS;
    engine::Ref<SwitchHousesLogic> switchHousesLogicS;
    engine::Ref<MainButtonsLogic> callShowHideButtons;
    engine::Ref<CancelMiniGames> cancelMiniGameS;
    engine::Ref<apperalAnimator> apperalAnimatorS;
    engine::Ref<activateBreedTouch> activateBreedTouchS;
    engine::Ref<onStartVideoShow> onStartVideoShowS;
    engine::Ref<GardenLogic> gardenLogicS;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<disciplineTimeGames> disciplineTimeGamesS;
    double goToThisFrame = 0;

    // ---- time base ----
    const double onFrameTime = 0.0417084;
    const double extraTime = static_cast<double>(0.1f);

    // ---- segment table (frames; the main-loop bounds also hold seconds, see stopGardenLoop) ----
    double mainloopstartat = 0, mainlooplength = 0;
    double welcomestart = 0, welcomelength = 0;
    double sitstartat = 0, sitlength = 0;
    double toucheadstartat = 0, toucheadlength = 0;
    double touchpokestartat = 0, touchpokelength = 0;
    double touchbozanjestartat = 0, touchbozanjelength = 0;
    double touchbozanjeloopstart = 0, touchbozanjelooplength = 0;
    double touchbozanjenazajstartat = 0, touchbozanjenazajlength = 0;
    double sleepPauseTime = 0;
    double snackstartat = 0, snacklength = 0;
    double showerspongestartat = 0, showerspongelength = 0;
    double showerspongeloopstartat = 0, showerspongelooplength = 0;
    double showerwaterstartat = 0, showerwaterlength = 0;
    double showerstresestartat = 0, showerstreselength = 0;
    double toothstartat = 0, toothlength = 0;
    double toothloopstartat = 0, toothlooplength = 0;
    double toothnazajstartat = 0, toothnazajlength = 0;
    double toothnazajPrekinstartat = 0, toothnazajPrekinlength = 0;
    double Fleastartat = 0, FleastartLength = 0;
    double Flealoopstart = 0, Flealooplength = 0;
    double FleaEndStartAt = 0, FleaEndLength = 0;
    double pawstartat = 0, pawlength = 0;
    double rollstartat = 0, rolllength = 0;
    double voicestartat = 0, voicelength = 0;
    double standstartat = 0, standlength = 0;
    double waitstartat = 0, waitlength = 0;
    double waitPrekinstartat = 0, waitPrekinlength = 0;
    double waterstartat = 0, waterlength = 0;
    double foodstartat = 0, foodlength = 0;
    double bonestartat = 0, bonelength = 0;
    double cattoystartat = 0, cattoylength = 0;
    double willyoubuystartat = 0, willyoubuylength = 0;
    double welcomeFrames = 0;
    int foodLengthRaw = 0;
    float snackFrames = 0;
    // Garden table.
    double defaultstart = 0, defaultlength = 0;
    double correctstart = 0, correctlength = 0;
    double wrongstart = 0, wronglength = 0;
    double cupcenterstartat = 0, cupcenterlength = 0;
    double cupleftstartat = 0, cupleftlength = 0;
    double cuprighttstartat = 0, cuprightlength = 0;
    double mixstartat1 = 0, mixlentgh1 = 0;
    double mixstartat2 = 0, mixlentgh2 = 0;
    double mixtodefaultstartat = 0, mixtodefaultlength = 0;

    // ---- playback state ----
    double currentFrame = 0; // the video's time in seconds
    double setTime = 0;
    bool videoPlayerPrepared = false;
    bool gardenStart = false;
    bool bedroomIs = false;
    bool toMainLoop = false;
    bool startAtAndGoToMainLoopBool = false;
    double startAtAndGoToMainLoopEndFrame = 0;
    bool startGoToNewLoop = false;
    double goToNewLoopFrameStartLoop = 0, goToNewLoopFrameEndLoop = 0;
    bool goToMainLoopGeneral = false;
    double goToMainLoopGeneralFrameFind = 0;
    double defStartLoop = 0, defLengthLoop = 0;
    double mainLoopLimitFrame = 0;
    bool isSetNormal = true;
    bool hasEndedPetting = true;
    bool starPetting = false;
    bool calledSleep = false;
    bool dogSfxon = true;
    std::string breed{"bordercolli"};
    std::string triggerName{"lay"};
    int count = 0;
    int countFocus = 0;
    // An accident is waiting for the player.
    int poopyGameHave = 0;
    // The poop game's object (the trash bin, "trashbin"), shown while the player cleans up.
    engine::Ref<engine::GameObject> poopGameObject;
    // Care-loop flags of the care routines.
    bool foodWaterWaitLoop = false, toothBrushLoop = false, fleaLoop = false, showerLoop = false;
    bool calledFromWhineFlee = false;
    bool setHasPooLoo = false;

    // ---- petting ----
    bool starPettingStartAt = false, starPettingStartAtLoop = false, starPettingStartLooping = false;
    bool stopPettingNice = false, hasComeToNice = false;

    // ---- care routines' scene parts ----
    engine::Prefab TabletFixTooth_NOFF;
    engine::Ref<engine::GameObject> TabletFixTooth;
    engine::Ref<engine::GameObject> borderShower, shibaShower;

    // ---- the action button ----
    engine::Ref<engine::GameObject> actionButton;
    std::string NormalS, BusyS, goBack;
    int testint = 0;

    DogPlayLogic();
    ~DogPlayLogic() override;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;
    void update() override;
    void onApplicationFocus(bool focus) override;

    // ---- segment tables ----
    void setTimesForPets();
    void definetimesforbordercolli();
    void definetimesforshibainu();
    void setvideotimesGarden();
    float getWelcomeStartDelay() const;
    float getFoodLenghtDelay() const;
    float returnToothDelay() const;
    // Seek time of a segment start, and the padded end or loop bound: frame x onFrameTime + extraTime.
    double seekTime(double frame) const { return frame * onFrameTime + extraTime; }
    // Plain end time: frame x onFrameTime.
    double endTime(double frame) const { return frame * onFrameTime; }

    // ---- media and events ----
    void loadRightVideo();
    // The first breed's packaged video or the second's download, as the device plays videos.
    static std::unique_ptr<platform::VideoPlayer> openBreedVideo(bool secondBreed);
    void OnVideoEvent(const platform::VideoEvent& event);
    platform::VideoPlayer* videoPlayer() const { return player_.get(); }

    // ---- per frame ----
    void mainLoopOnUpdatePlugin();
    void startLoopingVideo();
    void goToMainLoopGeneralVoid();
    void startAtAndGoToMainLoop();
    void onUpdateLogic();
    void onUpdateLogicGardenAndSleep();

    // ---- the three ways to play a segment (seconds already converted by the caller) ----
    void playOnceThenIdle(double seekSeconds, double endSeconds);
    void playLeadInThenLoop(double leadInSeekSeconds, double loopStartSeconds, double loopEndSeconds);
    void playToIdle(double seekSeconds, double returnSeconds);

    // ---- voice, touch, shadow ----
    void seekAudio(float seconds);
    void seekAudioGarden(float seconds);
    void pauseAudio();
    void setShadowAnim(std::string_view trigger);
    void enableHeadBody();
    void disableHeadBody();
    void setTouchActiveIfInMain();
    void startWhineSystem();

    // ---- queries ----
    bool isInMainLoop() const;
    bool getToMainLoopBool() const;
    bool isInGardenLoop() const;
    bool isInDefLoop() const { return isInGardenLoop(); }
    bool boolCanShowHelper() const;
    bool extraCanReactHeadBody() const;
    bool hasEndedPettingGet() const { return hasEndedPetting; }
    int currentTimePluginget() const;
    bool isPetAwake() const;
    // The welcome segment plays now (the earn-coins window waits for its end).
    bool isInWelcome();
    bool isInWelcomeStage() const;

    // ---- room loops ----
    void stopGardenLoop();
    void gardenStartAsMainTest();
    void startGardenLoop();
    void startBedroomLoop();
    void startBedroomLoopONSTART();
    void startLivingRoomLoop() {}
    void stopBedroomLoop() {}

    // ---- ads, puzzle, random events, crane game, room change ----
    void pauseVideoPlayForAdds();
    void resumeVideoPlayForAdds();
    void resumeVideoPlayForAddsGarden();
    void resumeVideoPlayForAddsDELAYED();
    void playBackVidAfterAds();
    void callAfterAddsToCancelStuff();
    void afterAddsReturnMainLoop();
    void giveSnackDelayed();
    void delaySnackDo();
    void backToMainFromPuzzle();
    void stopAperalAnimPuzzle();
    void startAperalAnimPuzzle();
    void apperalItemDownRandom();
    void backToStartAperalAnimRandomEvents();
    void restartApperalPuzzle();
    void cancelInvokesForCraneGame();
    void disableHeadBodyForCrane();
    void cancelInvokesButttons();
    void resetThisAfterSwitchHouse();
    void resetToyzTalkHouses();

    // ---- sleep and wake (DogPlayLogicSleep.cpp) ----
    static constexpr float pauseVidDelaySeconds = 0.2f;
    bool sleepStartVid = false;
    bool goToSleepBool = false;
    void callGoToSleep();
    void goToSleep();
    void goToSleepNowOnStart();
    void pauseVidDelay();
    void goToSleepNowOnStartREALstart();
    void callWakeUp();
    void callWakeUpAfterSleep();
    bool getIsSleeping() const { return sleepStartVid || calledSleep || goToSleepBool; }
    void sleepResetOnPuzzle();
    void setCalledSleepToFalseFixRandomE();

    // ---- treats, requests and level-up (DogPlayLogicTreats.cpp) ----
    static constexpr float snackXpExtraDelay = 0.45f;
    static constexpr float doOnChangeHouseDelay = 0.5f;
    static constexpr float makeOverLineDelay = 0.15f;
    bool catToyClicked = false;
    // The last request the pet begged for, 0 before any.
    int willYouBuyAsked = 0;
    void snackReaction();
    void SnackXp();
    // The snack's XP for the XP still missing to the next level.
    static int snackXpAmount(int xpToNextLevel);
    float snackXpDelay() const;
    void giveXpS(int xp);
    void boneReaction();
    void catToyReaction();
    void addTreatItemsExtraXp(int boneCat);
    void willYouBuyReaction(int whatIsIt);
    void onNewLevelShowHappyDoggo();
    void doOnChangeHouse();
    void changeDogApperal();
    void sayDogVeryNiceMakeOver();

    // ---- start-up: intro, gift box, welcome, tutorial start, accidents (DogPlayLogicStartup*.cpp) ----
    static constexpr int lastFirstPartStep = 67;
    static constexpr std::string_view tutorialTimesStartedKey = "tutorialTimesStarted";
    static constexpr std::string_view poopGameKey = "poopGame";
    static constexpr std::string_view adoptThankKey = "adoptThank"; // + breed
    static constexpr std::string_view introEndEvent = "onEndIntro";
    static constexpr float introMusicDelay = 8.5f;
    static constexpr float giftBoxFallback = 24;
    static constexpr float giftBoxDropHeight = 11;
    static constexpr float giftBoxOpenDelay = 1;
    static constexpr float followUpDelay = 0.5f;
    static constexpr float welcomeBackLineDelay = 1.6f;
    static constexpr float pleaseCleanItDelay = 4;
    static constexpr float yourRoomWhineDelay = 0.75f;
    int tutDone = 0;
    bool plsRateUs = false;
    bool onceDoTutorial = false;
    engine::Prefab NewPetIntroFab;
    engine::Prefab NewPetGiftBoxFab;
    engine::Ref<engine::GameObject> NewPetTrans_NOFF;
    engine::Ref<engine::GameObject> backgroundMeshVideo;
    engine::Ref<engine::GameObject> DayShowIntro;
    engine::Ref<engine::GameObject> switcherTable;
    engine::Ref<engine::GameObject> plsRateUsObject;
    engine::Ref<engine::GameObject> looGame_NOFF;
    // Hidden while the intro plays: what the living room's first canvas child toggles.
    engine::Ref<engine::GameObject> introHides;
    engine::Ref<statsLogic> statsLogicS;
    engine::Ref<tutorialLogic> tutorialLogicS;
    engine::Ref<scaleObjectToFullScreenVid> scaleObjectToFullScreenVidS;
    // The intro and the gift box once made.
    engine::Ref<engine::GameObject> newPetIntro;
    engine::Ref<engine::GameObject> newPetGiftBox;
    // Where the gift box is made: its flight's end is local to it.
    engine::Ref<engine::Transform> newPetGiftBoxParent;

    void firstFrameStartUp();
    void onVideoReady();
    void onPlayerReadyPetDo(int tutDoneNow, int sayWelcome, int isSleeping);
    void startTutorialMusic();
    void startWhiteAnimationOnEndIntro();
    void onNewPetGiftBoxOpen();
    engine::Sequence onNewPetGiftBoxOpenDelay(float delay);
    void welcomeReaction();
    void welcomeReactionTutorial();
    engine::Sequence welcomeAfterSet(float wait);
    engine::Sequence DelayEnabledThis(float wait);
    void welcomeDelayedStuffBack() { startAfterIntroPetPooOrDiscipline(); }
    void sayWelcomeBackDelayed();
    void startTutorial();
    void showDayIntro();
    void whineSystemEnableOnStart();
    void onNewFeatureDoggoDo();
    void startWhineSystemToYourRoom();
    void enableBackgroundMesh();
    // The platform's rating check and the voice's request; no rating is asked on the desktop.
    void setRateBool();
    bool getRateBool() const { return plsRateUs; }
    void plsRateMe();
    engine::Sequence welcomeAfterSetRateMe(float wait);
    void welcomeDelayedStuffBackRateMe();
    void onEndTutorialSetAllNormal();
    void startAfterIntroPetPooOrDiscipline();
    void startPooOrLooGameIntent(int pooLoo);
    void startPooOrLooGameCancelTask();
    void onEndPooGame();
    void onEndLooGame();
    void endPoopGame() { poopyGameHave = 0; }
    bool isPooLooGameRunning() const;
    void cancelSayPoop() { cancelInvoke("sayAfterTime2"); }
    void sayAfterTime2();

private:
    void sayAccident();
    void showPoopGame();
    void showLooGame();

public:
    // ---- one-shot reactions (DogPlayLogicReactions.cpp) ----
    void headReaction();
    void bodyReaction();
    void headReactionNoAchivements();
    void headReactionTutorial();
    void bodyReactionTutorial();
    void CommandReactionSit();
    void CommandReactionRoll();
    void CommandReactionPaw();
    void CommandReactionVoice();
    void CommandReactionSitToyz();
    void CommandReactionRollToyz();
    void CommandReactionVoiceToyz();
    void CommandReactionRollRandom();
    void CommandReactionVoiceRandom();
    void resetToMain();
    void resetToMainNow(bool enableReactions);
    void apperalItemOnHeadAndPoke();
    void AnimateApperalItemLoop();
    void apperalItemDown();
    void restartApperal();
    void restartApperalHard();
    void headReactionGarden();
    void happyReactionGarden(int butOrFlower);
    void happyReactionCrane();
    void sayToyReaction();
    void enableHeadBodyToyz();
    void disableHeadBodyToyz();
    void showReactionForDisciplineGame();
    void randomReactionDiscipline();

    // ---- petting (DogPlayLogicPetting.cpp) ----
    void startPettingVoids();
    void startPettingTest2();
    void cancelPettingLoop();
    void cancelPettingPlugin();
    void cancelPettingLoopTutorial();
    void setHasEndedPetting() { hasEndedPetting = true; }
    void callToResetPetting();
    void setStartPetingNow() { startedPetingVid = true; }
    static bool randomlyDo(int limit, int size);
    void startPettingTutorial();

    // ---- care routines (DogPlayLogicCare.cpp) ----
    void goToFoodWaterAndLoopWait();
    void stopLoopingVideoAndGoToFoodR();
    void stopLoopingVideoAndGoToWaterR();
    void stopLoopingVideoGoFromWaitFoodToMain();
    void goToToothBrushLoop();
    void stopLoopingToothBrushGoToMain();
    void stopLoopingToothBrushGoToEndCancelIt();
    void goToFleaLoop();
    void stopLoopingFleaGoToMain();
    void goToShowerLoop();
    void showerDropsStart();
    void showerDropsGoBackToSpongeLoop();
    void stopLoopingShowrVideoAndGoToMain();
    void resetDogFoodWaterLoop();
    void setFleeLoopBoolToTrue() { fleaLoop = true; }
    void setBoolFleeRestartWhine() { fleaLoop = false; }
    void setBitmapsColiderShower();
    void disableShowerColliders();
    void resetVideoStateLikeToothbrushBug();
    bool getfoodWaterWaitLoopBool();
    void actionButtonCallThisOnClickBack();
    void callVideoToCancelMainBack();
    bool isFoodWait() const;
    void resetAllBoolsOnCancel();
    void setTooMuchFoodWater(bool flag) { setHasPooLoo = flag; }
    void checkIfTooMuchWaterLoo();
    void checkIfTooMuchFoodPoo();

    // ---- the action button's looks (DogPlayLogicActionButton.cpp) ----
    void actionButtonBusy();
    void actionButtonBusy2();
    void actionButtonBusyWelcome();
    void actionButtonBusyWillYouBuy();
    void actionButtonBusyItemBoughtBone();
    void actionButtonBusyItemBoughtCat();
    void actionButtonBusyFlee();
    void actionButtonBusyPetting(bool on);
    void actionButtonToNormal();
    void actionButtonToNormalResetTotal();
    void actionButtonResetInMain();
    void actionButtonResetWelcome();
    void actionButtonResetAfterAdds();
    void actionButtonResetFlee();
    void actionButtonResetWelcomePooLoo();
    void delayCall();

private:
    int roomPosition() const;
    bool inOutdoorRoom() const;
    void seekVideo(double seconds);
    void seekVideoAndVoice(double seconds);
    void startApparelLoop();
    void convertMainLoopBounds();
    // A one-shot reaction: its segment once, then back to idle.
    void playOnce(double startFrame, double endFrame);
    // The care-loop start as last set: the seek time of the loop a routine enters.
    void playCareLoop(double leadInFrame, double loopStartFrame, double loopEndFrame);
    void playCareReturn(double startFrame, double endFrame);
    void whineAfter(double startFrame, double endFrame);
    void shadowPerBreed(std::string_view first, std::string_view second);
    void statGain(int stat);
    void achievement(int id);
    void headReactionPlay();
    void pettingFrame(bool extras);
    void pettingStartExtras();
    void busyLook();
    void normalLook();
    void busyStart(bool lowerApparel);
    void busyForSegment(double startFrame, double endFrame);
    void toothOverlayOut();
    void hubShowAndReset();
    bool accidentShown() const;

    std::unique_ptr<platform::VideoPlayer> player_;
};

} // namespace paw
