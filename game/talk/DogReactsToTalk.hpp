#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class Image;
class Text;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class speakerCrossPlatform;
class DogPlayLogic;
class MainButtonsLogic;
class RandomEventsLogic;
class ClipBoardLogic;
class disciplineTimeGames;
class timedTaskLogic;
class LanguageChangeClass;
class LanguageClassExtra;
class setPlatform;
class SpeechRecognizerVexa;
class SecretsLogic;
class loveYouClickLogic;
class volumeSettingsDo;
struct TalkReply;

// The pet's voice in the home: each line shows in the speech cloud and is spoken (a woof when talk
// is off), and the whine system through which the pet asks for what it needs.
class DogReactsToTalk : public engine::Component {
public:
    static constexpr std::string_view objectName = "DogReactsToTalk";

    // ---- statics: one copy for the run; a new home scene sets them back ----
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool talkIsOn = true;
        int TalkOrFortune = 0;
        bool hashit = false;
        bool onResultIs = false;
        bool startWhineSystem = false;
        int countWhine = 0;
    };
    static inline engine::StateField<&PerGame::talkIsOn> talkIsOn;
    static inline engine::StateField<&PerGame::TalkOrFortune> TalkOrFortune;
    static inline engine::StateField<&PerGame::hashit> hashit;
    static inline engine::StateField<&PerGame::onResultIs> onResultIs;
    static inline engine::StateField<&PerGame::startWhineSystem> startWhineSystem;
    static inline engine::StateField<&PerGame::countWhine> countWhine;
    // A sentence holding it resets the fortune count and asks for a review; empty turns it off.
    static std::string debugAccessCode;

    // ---- set in the scene ----
    engine::Ref<engine::Animator> dogSayCloudAnimator;
    engine::Ref<engine::Text> dogSayTextObject;
    engine::Ref<platform::AudioSourceComponent> woofyPlay;
    engine::Ref<speakerCrossPlatform> speakCrossPlatform;
    engine::Ref<DogPlayLogic> callVideoScript;
    engine::Ref<MainButtonsLogic> mainBtnsLogicS;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<ClipBoardLogic> clipboardLogicS;
    engine::Ref<disciplineTimeGames> disciplineTimeGameS;
    engine::Ref<timedTaskLogic> timedTaskLogicS;
    engine::Ref<setPlatform> testRateMe;
    engine::Ref<SpeechRecognizerVexa> callVoidsSpeech;
    engine::Ref<SecretsLogic> secretsLogic;
    engine::Ref<loveYouClickLogic> loveYouCall;
    engine::Ref<volumeSettingsDo> volumeSetCall;
    engine::Ref<engine::GameObject> plane_NOFF, timeDisciplineBtnParent, trashy, hintShow, statisticsInfo,
        jokeSfx;
    engine::Ref<engine::GameObject> infoHelper; // none in the home
    engine::Ref<engine::Animator> bonusDailyAnimator;
    engine::Ref<engine::Image> bonusDailyImg;
    engine::Ref<engine::Image> sponsorBtnImg;

    // ---- state ----
    std::string izberijezikan;
    std::string breedchoicestring;
    std::string say;
    std::string passString;
    bool whineEnabled = true;
    // What the pet asks for: a daily activity id, 45 the discipline line, 50 all bonus tasks done.
    int whinePosition = 0;
    int dailyA = 0, dailyB = 0, dailyC = 0;
    bool hasSaidGoodJob = false;
    bool hasClickedOnSalesOnce = false;
    bool OnceShowDailyClick = true;
    int bonusTrans = 0;

    DogReactsToTalk();
    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;
    void onApplicationPause(bool paused) override;

    // ---- the line and its companions ----
    void dogsaytext(std::string sayThis, bool away, int awayTime, bool restartDogWhine);
    void dogsaytextWhine(std::string sayThis, bool away, int awayTime, bool restartDogWhine);
    void setText();
    void TalkWithSpeechForPlatform();
    void setTalkOnOff() { talkIsOn = !talkIsOn; }
    void setStringsIfnull();
    void setIntWhine() { countWhine = 1; }

    // ---- the whine system (DogReactsToTalkWhine.cpp) ----
    void WhineSystem();
    void setWhineSystemNow();
    void exclusiveSetWhineSystemNowReal();
    void setWhineEnableAgain() { WhineSystem(); }
    void prepareBackAfterListening() { WhineSystem(); }
    void setWhineEnableAgainAfterHouseIfToyz();
    void resetWhineSystem() { whineEnabled = true; }
    void stopWhineSystem();
    void exclusiveStopWhine();
    void cancelInvokeWhineSystemNow() { cancelInvoke("setWhineSystemNow"); }
    void delayedWhineSystem(float delayTime);
    bool canStartWhineSystem() const;
    bool getWhineSystemRunning() const { return startWhineSystem; }
    void whineSystemOnNewDay();
    void restartWhineSystemAfterSwitchHouse();
    void onChangeHouseRefreshText();
    void sayOutDelayed();
    void randomWhineDo();
    void sayDoggoDiscipline();
    void bonusDailyWhine();
    void showRewardsWhineDailyOrSale();
    void showDailyRewardWhine();
    void showSalesRewardWhine();
    void sayWeShouldVisitBreeds();
    void sayWeCanPlayGamesAndEarnCoins();
    void sayEverythingOk();
    // The first need at 0 becomes the wish, said when today's daily prize was taken.
    void ifAnyStatZeroWhine();
    void setRandomMiniGameWhinePositionForWhine();
    static int convertDailyBonusWhineToWhinePosition(int Position);
    void changeImageDelay();
    void safetyToHideBonusDailyImgIfActive();
    void setClickedSalesReward();
    void onDailyBonusDoneCall();
    void resetBonusDailyHide();
    // Tutorial whines: `dailyActivity` is a daily activity id.
    void whineSystemTutorialLearn(int dailyActivity);
    void tutorialSayFoodNeed();
    void tutoriaPetSaysSomething();
    void compileTodaysDailyActivites();
    int getDailyABCvalue(int abc) const;

    // ---- the keyword replies (DogReactsToTalkRules.cpp) ----
    void dogReactsToTalk(std::string array);
    void textFromWriteReact(std::string passItNow);
    void dogcommands(std::string_view command);
    void sayOK();
    std::string randomjoke() const;
    void gvoicechecktalk();
    void iloveyouanim();
    void iloveyouanimnika();
    void sayDontUnderstandU();
    void dontknowWhatYouAreSayingButIlikeYourVoice();
    void prepareEverythingForListening();

    // ---- secrets (DogReactsToTalkSecrets.cpp) ----
    void secretlogic(std::string_view nmbrStr);
    void callSecretsShow(int nodeNumber);
    void iloveYouSecretShow();

    // ---- the fortune teller's lines (DogReactsToTalkFortune.cpp) ----
    void fortuneTellSay();
    void fortuneTellSayNeedSnack();
    void fortuneTellAnswer(std::string passIt);
    void textFromWriteFortune(std::string passItNow) { fortuneTellAnswer(std::move(passItNow)); }
    void test1(std::string passIt);
    void delayedSetBonusDone();

    // ---- the say family (DogReactsToTalkSay.cpp): one row of the say table each ----
    void kitchenSay(int foodWater, int startWhine);
    void foodsayinstruc();
    void foodsayMore();
    void foodsayEnd();
    void saywatergameinstruct();
    void saywatergamemoresay();
    void saywatergameendsay();
    void sayToothBrushStart();
    void sayToothBrushToothmore();
    void sayToothBrushToothOkEnd();
    void tickSayInstruct1();
    void tickSayMorePull();
    void tickSayMoreToBeFound();
    void tickSayFoundAll();
    void tickSayEnd();
    void fleaSayHelp();
    void fleaSayMore();
    void fleaSayEnd();
    void showerSayInstruct();
    void showerSayMoreBubbles();
    void showerSayMoreWater();
    void showerSayEnd();
    void poopEmbarased1();
    void poopcleanIt2();
    void poopDontTakeApicture();
    void poopThankYouMaster();
    void reactionsStatsSay(int stat);
    void sleepZZZ();
    void wakeupSay();
    void wakeupSayAfterSleep();
    void sayIneedSomeSleep();
    void saySoMuchEnergyGot();
    void sayIfeelRealyGood();
    void pettingReactionSay();
    void pettingReactionSayA();
    void whyDidUstop();
    void touchHeadReactionSay() {}
    void touchPokeReactionSay() {}
    void boneReactionSay();
    void sayBoneBuyPlease();
    void sayBoneReaction(bool bought);
    void sayCatReaction(bool bought);
    void catToyReactionSay();
    void catSayB1();
    void catSayB2();
    void catSayB3();
    void cancelCatToySayInvoked();
    void toyFunHaveSay();
    void dogSaysOnChangeApperal();
    void sayRoomChangeSayDesign();
    void bulbSay();
    void saySpinItDoggo();
    void sayNewLevel();
    void sayThankYouForAdopting();
    void sayWelcomeBack();
    void saySuperPopular();
    void sayIcanReadToo();
    void justAmomentSay();
    void sayRateMePls();
    void pleaseRateMemaster();
    void testRateMeAndroid();
    void sayPleaseGiveMeAsnack();
    void sayLoveYouButSnacks();
    void sayLoveYouButSnacksTestBtn();
    void sayThankYouForSnacks();
    void sayPleasePlayCraneGame();
    void sayFacebook();
    void sayParrotGameStart();
    void rewardRetentionDays(int hours);
    void rewardRetentionSayYAY(int position);
    void sayOnClaimSevenDayReward();
    void sayThankYouIloveIt();
    void featureUnlockedDogSayA();
    void sayFeatureUnlock(int feature);
    void dailyBonusDoneSay();
    void sayDailyDoneThanks();
    void sayComeBackTomorrow();
    void sayOnceAdayGifts();
    void saySponsorReaction();
    void randomEventsSay(int eventA);
    void sayWeMissedTimedEvent();
    void sayFlowersNeedToRest();
    void sayFlowersNeedInternet();
    void sayFlowersTryAgain();
    void sayFirstFlowerHarvest();
    void sayGardenMovie(int position);
    void gardenNewItemSay(int item);
    void thisTutMadeMeTiredSay();
    void ohYouAreBackSayA();
    void ohYouAreBackSayB();
    void tutSay1();
    void tutSay2();
    void tutSay3();
    void tutSay4();
    void tutSay5();
    void tutSay6();
    void tutSay7();
    void tutSay8();
    void tutSay9();
    void tutSay10();
    void tutSay11();
    void tutSay12();
    void toggleButtonChange() {}
    void onCompletedDailyOrBonus() {}

    // The text tables and the cached codes, for the rows of the say table.
    const LanguageChangeClass& change() const;
    const LanguageClassExtra& extra() const;
    std::string_view lang() const { return izberijezikan; }
    std::string_view breed() const { return breedchoicestring; }

    // The say table's row and its index (DogReactsToTalkSay.cpp).
    struct SayRow;
    enum class Say : std::uint8_t;

private:
    // A found or replayed answer: its line, command and extras.
    void giveReply(const TalkReply& reply, bool foundByTalking);
    void spellOrRepeat(std::string line);
    void missed();
    void fortuneLine(std::string line);
    // One operation of the say family: its row's whine handling around its line.
    void sayLine(const SayRow& row, std::string line);
    void sayRow(Say which);
    void showLine(std::string sayThis, bool woofWhenOff);
    void needWhine(std::string_view key);
    void bubbleShowOrChange();
    bool bubbleShown() const;
    void bubbleOut();
};

} // namespace paw
