#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"
#include "game/core/hub/HubState.hpp"
#include "game/core/hub/ItemIds.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/SaveFile.hpp"

#include <spdlog/spdlog.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace paw {

class LanguageChangeClass;
class LanguageClassExtra;

// The persistent state hub: values the whole game shares, working copies of saved lists, and the
// accessors of the save file. One copy lives on an object of the first scene for the whole run;
// every other part of the game reaches it through Instance(). Its operations are spread over
// ReturnInfo*.cpp by topic.
class ReturnInfo : public engine::Component {
public:
    using FloatArray = std::vector<float>;
    using FloatArrayList = std::vector<FloatArray>;
    using IntList = std::vector<std::int32_t>;
    using StringList = std::vector<std::string>;
    using IntIntMap = platform::SaveFile::IntIntMap;
    using StringIntMap = platform::SaveFile::StringIntMap;
    // {first gain, second gain, first need id, second need id, price in coins}
    using ItemStats = std::array<std::int32_t, 5>;
    // Four 8-bit channels, red in the lowest byte, then green, blue and alpha.
    using Color32 = std::uint32_t;

    using Items = itemIds::Items;
    using ItemsLimit = itemIds::ItemsLimit;
    using socialItems = itemIds::socialItems;
    using socialItemsLimits = itemIds::socialItemsLimits;
    using naughtyItemsColorID = itemIds::naughtyItemsColorID;
    using saleItemName = itemIds::saleItemName;
    using itemsGeneral = itemIds::itemsGeneral;
    using itemsGeneralMaxNumber = itemIds::itemsGeneralMaxNumber;
    using featureLevelUnlocked = itemIds::featureLevelUnlocked;

    // ---- shared enumerations ----
    enum class petStats { NoFunction = 0, Food = 1, Water = 2, Energy = 3, Fun = 4, Health = 5, Hygiene = 6 };
    enum class petStatsRpg {
        NoFunction = 0,
        happyness = 1,
        health = 2,
        weight = 3,
        discipline = 4,
        loyalty = 5
    };
    enum class petBreeds { BorderCollie = 1, ShibaInu = 2 };
    enum class miniGameNames { skateGame = 1, cupGame = 2, realWalk = 3, matchGame = 4 };
    enum class stastDecrements {
        skateGame_Energy = -10,
        skateGame_Fun = 10,
        cupGame_Energy = -10,
        cupGame_Fun = 10,
        walkReal_Fun = 10,
        walkReal_Energy = -5
    };
    enum class timedFunctions {
        flowersPickup = 0,
        sleepAt = 1,
        sponsorGift = 2,
        retentionGiftFlowerDays = 3,
        retentionGiftButtDays = 4,
        retentionGiftFlowerHour = 5,
        retentionGiftButtHour = 6
    };

    // Flower and butterfly types each: 300-311 and 400-411.
    static constexpr int gardenTypes = 12;
    // No play comes near this; it stops a damaged cloud copy from flooding the stock or the garden.
    static constexpr int mostInStock = 9999;

    // ---- class-wide names: each outlives the hub and keeps its value while the game runs ----
    static ReturnInfo* Instance() { return _instance; }
    static inline engine::StateField<&PetIdentityState::canReact> canReact;
    static inline engine::StateField<&PetIdentityState::hit> hit;
    static inline engine::StateField<&PetIdentityState::foodToRestore> foodToRestore;
    static inline engine::StateField<&LevelState::currentLevelInfo> currentLevelInfo;
    static inline engine::StateField<&HubServiceState::getLanguageInfo> getLanguageInfo;
    static inline engine::StateField<&PetIdentityState::getBreed> getBreed;
    static inline engine::StateField<&GardenState::flowersHave> flowersHave;
    static inline engine::StateField<&StockState::itemSelected> itemSelected;
    static inline engine::StateField<&GardenState::butsHave> butsHave;
    static inline engine::StateField<&FortuneState::storedQuestions> storedQuestions;
    static inline engine::StateField<&StockState::itemsDictionary> itemsDictionary;
    static inline engine::StateField<&StockState::coinsInTheAir> coinsInTheAir;

    // ---- instance fields ----
    engine::Ref<LanguageChangeClass> languagechangeclass; // set in the scene
    engine::Ref<LanguageClassExtra> languageClassExtra;   // set in the scene
    StringList dailyActivitesNew;
    IntList dailyBonusHolderAll;
    IntList dailyBonusHolderOneDay;
    IntList keepDailyBonHolder;
    IntList dictOfCraneRewards;
    IntList dictOfCraneRewardsCoins;
    IntList dictOfCraneRewardsXp;
    StringIntMap friendRewardsHolder;
    IntList itemsSavedForPetList;
    int defaultPriceForItem = 115;
    int defaultPriceForFoodWater = 27;
    int defaultPriceForConsumables = 21;
    int defaultStatForFoodWaterFirst = 3;
    int defaultStatForFoodWaterSecond = 2;
    int defaultStatForConsumablesFirst = 3;
    int defaultStatForConsumablesSecond = 2;
    IntList itemsUsed;
    IntList itemsSelectedTempSave;
    int everyLevelExtra = 5500;
    int secretNumber = 0;
    int passAnswerNumber = 0;
    int MatchGameFirstTimeXpDivider = 30;
    int MatchGameSecondTimeXpDivider = 75;
    int SkateGameFirstTimeFullFinishXpDivider = 3;
    int SkateGameSecondTimeXpDivider = 6;
    int QuibboGameXpAmountDivider = 80;
    int QuibboGameXpFrequency = 0;
    int CupGameBaseXpAmountDivider = 83;
    float CupGameBaseXpFactorPerLevel = 0.07f;
    int WalkGameXpToGenInAminute = 4;
    int WalkGameXpValuePerOneXpDividerPerLevel = 250;
    int PuzzleXpNextLevelDivider = 7;
    int CrateXpAmountDivider = 26;
    int CrateXpFrequency = 2;

    // ---- engine calls (ReturnInfo.cpp) ----
    void awake() override;
    void onEnable() override;
    void start() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    // ---- lifecycle, safety copies, saving before a scene change (ReturnInfo.cpp) ----
    void doSafetyOnUpdatedAppOnce();
    void saveCoinsAndLevelToPreferencesSafety();
    void saveItemsSavedForPetListNow();
    void saveBetweenScenes();

    // ---- save-file accessors (ReturnInfoSave.cpp); static so the static topic accessors share them ----
    // A missing key reads as 0; defaultReturn only serves a key that holds another type.
    static int E3getInt(std::string_view key, int defaultReturn);
    static void E3saveInt(std::string_view key, int value);
    // A missing time stamp reads as 12.
    static std::int64_t E3getLong(std::string_view key);
    static void E3saveLong(std::string_view key, std::int64_t value);
    static std::string E3getString(std::string_view key);
    static void E3saveString(std::string_view key, std::string_view value);
    static float E3getFloat(std::string_view key);
    static void E3saveFloat(std::string_view key, float value);
    // A missing key reads as one element holding 0.
    static FloatArray E3getFloatArray(std::string_view key);
    static IntList E3getSimpleList(std::string_view key);
    static void iterateAndSaveInt(std::string_view key, int iterationValue);

    // Enumeration conversions; an undefined number logs and gives the empty value.
    template <class E> static E ConvertIntToEnum(int value);
    template <class E> static int ConvertEnumToInt(E value) { return static_cast<int>(value); }

    // ---- language code (ReturnInfoLanguage.cpp) ----
    void saveDefaultLanguage(std::string_view LanguageIs);
    std::string returnLanguage();
    static std::string returnLanguageFirstTimeDevice();

    // ---- flags, counters, time stamps, settings (ReturnInfoServices.cpp) ----
    void setAcceptTerms();
    bool getAcceptTerms();
    void setAgeDefine(int setAge);
    int getAgeDefined();
    void setFirstRunHasBeenDone();
    bool getFirstRunHasBeenDone();
    static bool isOldEnoguh();
    void saveUserName(std::string_view name);
    std::string getUserName();
    void saveUserId(std::string_view user);
    std::string getUserId();
    void saveServerUrl(std::string_view setUrl);
    std::string getServerUrl();
    void setHasSavedSomethingNewForServer();
    void resetSomethingNewForServer();
    float getSettingsFloat(std::string_view setting);
    int getSettingsInt(std::string_view setting);
    void SaveSettingsFloat(std::string_view setting, float amount);
    void SaveSettingsInt(std::string_view setting, int amount);
    int countreturnidea();
    int returnIntForCapture();
    void saveUnixTimeSleep();
    void resetUnixTimeSleep();
    std::int64_t getUnixTimeSleep();
    int completedPollsInt();
    void saveCompletedPoll();

    // ---- device checks, small operations, windows, ads (ReturnInfoNotices.cpp) ----
    static bool checkForInternet();
    bool getOrientation();
    float Round(float value, int digits);
    bool reverseBool(bool reversThis) { return !reversThis; }
    void noInternetShow();
    void notSignedInShow();
    void showWindowBuyMoreCoins();
    void showBuyMoreCoinsMain();
    void showWatchTheAdTillEnd();
    void showCoinAmountTxt(int amount);
    void showCoinAmountToCanvas(int amount, float pos_x, float pos_y, float pos_z);
    void updateCoinsInMainActivity();
    void showInterstitialAd(const std::string& placement, bool onlyShowIfLoaded);

    // ---- saved stock, economy values, timed items (ReturnInfoItems.cpp) ----
    IntIntMap getItemsListSaveFile();
    void saveItemsListToSaveFile();
    IntList getItemsSavedForPetList(std::string_view breed);
    void setIntegersRemote(int priceForItem, int priceForFoodWater, int priceForConsumables,
                           int statForFoodWaterFirst, int statForFoodWaterSecond, int statForConsumablesFirst,
                           int statForConsumablesSecond);
    std::int64_t getLocalSavedTimeForTimedItems(int timedItem);
    int getNeededElapsedTimeForItem(int timedItem);
    bool hasEnoughTimePassedForTimedItemLocalTime(int timedItem);
    bool hasEnoughTimePassedForTimedItemServerCheck(int timedItem);
    void savedServerTimeForItemSet(int timedItem);
    std::int64_t savedServerTimeForItemGet(int timedItem);
    void setLocalTimeForTimedItems(int timedItem);
    void timedItemsResetFunction(int timedItem);
    bool canTimedItemDoStuff(int timedItem);
    int itemSendController(bool reset);

    // ---- catalogue: gains and prices (ReturnInfoCatalogue.cpp) ----
    ItemStats getItemsStats(int item);
    // The single-precision product, rounded half to even.
    static int returnMultipliedRoundedInteger(int value, float factor);
    static int getPetItemPrices(int petItem);
    int naughtyItemsPrice(int item);
    static int getMaxItemNumbers() { return 21; }
    static bool intIsInRange(int value, int min, int max) { return min <= value && value <= max; }

    // ---- catalogue: sprites, tints and kinds (ReturnInfoItemLooks.cpp) ----
    static std::string getItemImgName(int item);
    static std::string getEmojiImg(int item);
    static Color32 getItemColor(int item);
    static Color32 getButColor(int item);
    static float getButScale(int item);
    static Color32 naughtyItemsColorGet(int colorId);
    static Color32 naughtyItemsColorGetWithInt(int colorId);
    static bool isItemConsumable(int item);
    static bool isItemConsumableAppliable(int item);
    static bool itemHasLevelsOrNewConsumable(int item);
    static bool itemGeneralHasLevels(int kind);
    static bool itemGeneralSkipThisForSendGift(int item);
    static int getItemLevelNumber(int item);
    static bool doesHaveSecondStat(int kind, int level);
    static int returnMaxNumberItems(int kind);

    // ---- stock and coins (ReturnInfoStock.cpp) ----
    int itemStockGet(int item) { return itemStockGetStatic(item); }
    static int itemStockGetStatic(int item);
    void itemStockSet(int item, int addToStock) { itemStockSetStatic(item, addToStock); }
    static void itemStockSetStatic(int item, int addToStock);
    void itemStockRemove(int item);
    void modifyDictionary(IntIntMap& dictionary, int key, int value);
    int getItemsFromDictionary(int position);
    void setDefaultStockOnlyOnce();
    void safetyDefaultFoodAndCoins();
    void setDefaultGardenStockForMovie();
    // The balance the player sees and can spend: the saved coins less those still in the air.
    int getCoinNumber();
    // "+" adds, "-" pays and plays the payment effect; a payment above the shown balance is refused.
    // True when the balance changed. Coins in the air stay saved either way.
    bool coinHandler(std::string_view addOrRemove, int amount);
    void justSaveCoinz(int value);
    void showSuccesBoughtSomething();

    // ---- marks kept beside the stock (ReturnInfoMarks.cpp) ----
    void lastItemSelectedSave(int itemGeneral, int item);
    int getlastItemSelected(int itemGeneral);
    bool getItemUnlocked(int item);
    void setItemUnlocked(int item);
    bool GameItemBoughtGet(std::string_view prefix, std::string_view id);
    void GameItemBoughtSet(std::string_view prefix, std::string_view id);
    int getCurrentBiggestLevelItemBlanket();
    int getCurrentBiggestLevelItemMask();
    void currentBiggestLevelItemBlanketSave(int currentSavedItem, int itemToSave);
    void currentBiggestLevelItemMaskSave(int currentSavedItem, int itemToSave);
    void saveItemColorYourRoom(const FloatArray& color, int itemID);
    FloatArray getItemColorYourRoom(int itemID);

    // ---- cloud copy of the stock (ReturnInfoCloudStock.cpp) ----
    IntList createItemArrayForSavingCloud();
    static bool countOutThisItem(int item);
    void saveArrayIntItemsRestore(const IntList& array);
    void saveListForRestore();

    // ---- items used by a running activity, pending gains (ReturnInfoRefunds.cpp) ----
    void resetListItems() { itemsUsed.clear(); }
    void addItemToList(int item) { itemsUsed.push_back(item); }
    void removeItemFromItemsUsedList(int item);
    void restoreStockCanceledFoodWater();
    void countStatsForItems(int item);
    void saveItemsForRestoralIfCanceled(int item) { itemsSelectedTempSave.push_back(item); }
    void resetStatsForItems();
    // The items given back.
    IntList onCancelGameRestoreTempItems();
    // Adds a won reward to the crane lists (coins for ids 0 and 1, XP for -69); without a reward
    // it empties all three.
    void setCraneReward(int rewardID, int quantity, bool hasReward);
    // ---- the friends meter's rewards (ReturnInfoFriendRewards.cpp) ----
    // The first waiting friend's reward was shown: it is taken and the waiting count falls, never
    // below 0, so a later friend's reward still shows.
    void claimFriendsRewardCountDown();
    // How many friend rewards were taken in this run.
    int friendRewardsTaken = 0;
    // A new friend numbered n, kept under the friend's id; an id seen again takes its reward back.
    void friendsMeter_SetNewFriendRewards_Int(const std::string& friendId, int n);
    // How many friends' rewards wait.
    int friendsMeter_GetfriendsMeterToClaim_Int();
    // The number of the first friend whose reward waits; 1 when none does.
    int friendsMeter_ClaimFriendsRewards_Int() const;
    void clearFriendRewardsHolderForTesting();
    // What the friend numbered n brings: reward id 1 is coins, another id an item (ReturnInfoFriendRewards.cpp).
    struct FriendReward {
        int id = 0;
        int amount = 0;
    };
    static FriendReward getFriendsRewardValue(int n);

    // ---- features and bonus toys (ReturnInfoFeatures.cpp) ----
    static int featureUnlockLevelAt(int feature);
    static int getFeatureUnlockCost(int feature);
    bool isFeatureUnlocked(int feature);
    bool isThisBought(std::string_view bonus);
    void setItemBought(std::string_view bonus, int value);
    bool isBreedBoughtUnlocked(std::string_view breed);
    bool hasEnoughTimePassedForBoneCollection(int item);

    // ---- garden (ReturnInfoGarden.cpp) ----
    static bool canCollectCoinsFlowers(int flowerNumber);
    static FloatArrayList getButsList();
    // Bought flowers and butterflies wait unplaced in these lists.
    static void addFlowerToList(int flowerID, int flowerType, float xPos, float yPos, int lvl, int active,
                                bool saveNow);
    static void addButToList(int butID, int butType, int active, bool saveNow);
    static FloatArrayList getFlowersList();
    bool hasCollectedAtLeastOneFlower();
    void modifySprinkler(int sprinklerId, float x, float y, int active);
    // {x, y, active}; four zeros for a tool never placed.
    FloatArray getSprinkler(int sprinklerID);
    void setCanCollectCoinsFlowersAll();
    // Records are replaced in place: an id is its record's position in the list.
    static void modifyFlowerInList(int flowerID, int flowerType, float xPos, float yPos, int lvl, int active);
    static void modifyButsInList(int butID, int butType, int active);
    static void removeAllFlowersFromList(int ignored);
    void saveFirstCollect();
    void setFlowerIDcollected(int flowerID);
    static std::string getflowerMaterialName(int item);
    static std::string getButAnimName(int item);
    static int getFertLevelGive(int item);
    // Twelve counts of records per type, planted or not, for the cloud copy.
    static IntList createFlowerArrayStockForSave();
    static IntList createButsArrayStockForSave();
    static int convertToFlowerType(int arrayPosition);
    static int convertToButType(int arrayPosition);
    // Rebuild the lists from the cloud counts, all unplanted; the restore saves them later.
    static void saveArrayIntToListFlowerRestore(const IntList& array);
    static void saveArrayIntToDictionaryButsRestore(const IntList& array);

    // ---- XP, levels, pet names, per-need copies (ReturnInfoLevels.cpp) ----
    int getcurrentlevel(int xp);
    int currentLevelGet();
    int getCurrentXpInt();
    std::string returnBreedName();
    std::string returnBreedNameForBreed(std::string_view breed);
    void setPetStats(int petStat, int value);
    void incrementPetStats(int petStat);
    int getlvlset(int level);
    int getNextLevelXps(int currentprogress);
    int calcXpToNextLevel();
    int getXpForBreed(std::string_view breedPass);
    int currentLevelGetForBreed(std::string_view breed);

    // ---- XP grants, reward amounts, difficulty store (ReturnInfoXp.cpp) ----
    enum class gameAdaptiveID {
        sheepRandomE = 1,
        snailsRandomE = 2,
        ballGameA = 3,
        ballGameB = 4,
        ballGameC = 5,
        ballGameD = 6,
        ballGameE = 7,
        ballGameF = 8,
        ballGameG = 9
    };
    int returnDailyReward(int level);
    int everyLevelExtraGet() const { return everyLevelExtra; }
    void addToXpPoints(int xpAmount);
    void silentAddXps(int amountToAdd);
    // Coins of a reward id (a few ids are prices or shares); optionalPass is the cup game level.
    int rewardCoinsAmountGet(int coinRewardIDpass, int optionalPass = 0);
    int getCoinsAmountForLevelCupGame(int level);
    int getXpBalance(int scene, int AmountOrFreq, int isFirstTime, int timeOrLevel,
                     float percentageCompleted);
    int adaptiveLearningGetValue(int gameID);
    void adaptiveLearningOnWInGameSetValue(int gameID, int value);
    void adaptiveLearningOnWatchAdd(int gameID);

    // ---- the shelter that takes a neglected pet's XP, level-up marks (ReturnInfoShelter.cpp) ----
    // Days of absence of the care warnings and of the shelter taking the pet.
    enum class dayCareLimits { petIsCrying = 4, dogShelterAlert = 6, dogShelterWillTakePet = 7 };
    void shelterXpAmountCatchRemove();
    void restoreShelterXpAmount();
    void setHasClaimedRewardForLevel(int level);
    bool hasClaimedRewardForLevel(int level);
    // The prize wheel's daily spin mark "dailySpin" (ReturnInfoShelter.cpp).
    static void setDailyReward(int value);
    static int doIhaveDailyReward();
    // The level-up opened the memories with a new one: "newmem" 1 until the map has shown it.
    void saveOpenMemoriesTrue();
    void saveOpenMemoriesFalse();
    bool getNewMemory();

    // ---- secrets, numbered "1" to "24" (ReturnInfoSecrets.cpp) ----
    // 1 when the secret was newly unlocked, after marking it in both stores and counting it.
    int secretlogic(std::string_view secret);
    // The same for a bought secret, which counts only when neither store has it yet.
    void SecretSaveA(std::string_view secret);
    int getSecretStateA(std::string_view secret);
    void countSecret();
    // The number of unlocked secrets: 0 in a new game. Reading it stores nothing.
    int getSecretNumber();

    // ---- the daily picture of the current version "puzzleVersion" (ReturnInfoPuzzle.cpp) ----
    // The daily bonus task of the jigsaw.
    static constexpr int puzzleBonusTask = 11;
    // "version", "claimReward" or "newVersion"; any other name reads 0.
    static int puzzleGameGetValuesInt(std::string_view getValue);
    // Only "claimReward" is written.
    static void puzzleGameSetValuesInt(std::string_view value, int valueInt);
    // The saved link for "puzzleUrl", "null" for any other name.
    static std::string puzzleGameGetValuesString(std::string_view getValue);
    static bool puzzleGameVersionFinishedGET(int complexity);
    static bool puzzleGameVersionFinished(int complexity);
    static void puzzleGameVersionFinishedSAVE(int complexity);
    static bool puzzleGameVersionRewardClaimed();
    static int getPuzzleReward(int complexity);
    // The tutorial is done and the picture of a current version above 0 was downloaded.
    static bool showPuzzleCheckA();
    // Some difficulty of the current version is not finished yet.
    static bool puzzleUnfinished();
    // No difficulty of the current version is finished yet.
    static bool puzzleIsNewVersion();
    void removePuzzleFromList();

    // ---- the current pet: breed, name, picture, lights, sleep, snack, apparel (ReturnInfoPet.cpp) ----
    std::string returnBreed();
    void setDefaultBreed(std::string_view breed);
    void onChangedPetSetDo(std::string_view newBreed);
    void setBreedDownloaded(std::string_view breed);
    bool isBreedDownloaded(std::string_view breed);
    void saveBreedNameToSharedPref(std::string_view breed, std::string_view name);
    std::string returnBreedOfficialName();
    std::string getPetImgName(std::string_view breed);
    std::string returnBreedImage();
    int isLightOn();
    // The pet's voice switch.
    void setVoiceOn(int on);
    void setLight(int value);
    void saveStatesPet(int state, int value);
    // 1: the pet sleeps ("sleep" + breed), 2: the preference named by the breed; 0 otherwise.
    int getStatesPet(int state);
    void setHasSnack(int flag);
    bool canGiveSnack();
    void resetLoveSnack();
    bool loveYouSaidResetOnSnack();
    void apperalSetItem(int slot, int item);
    int apperalSetItemReturn1();
    int apperalSetItemReturn2();
    float getDefaultRpgValueForPet(int stat, int breedNumber);
    // Sprite names of the mood emoji and of the need icons.
    static std::string getPetEmojiImage(int state);
    static std::string returnStatSpriteImage(int petStat);

    // ---- daily activities, daily bonus, routines (ReturnInfoDaily.cpp) ----
    StringList getListDailyActivites(std::string_view breed);
    void saveDailyListNow();
    void resetDailyActivites(std::string_view breed);
    int getdailyActivitesNewSize() { return static_cast<int>(dailyActivitesNew.size()); }
    bool dailyActivityDone(int statDaily);
    // Ticks off a need's daily activity when the stored need is above 44.
    void setDailyDoneNew(int statDaily);
    void saveSharedPrefInt(std::string_view dailyKey);
    int returnSavedStringPrefs(std::string_view dailyKey);
    void deleteDailyActivitesPerBreed(std::string_view breed);
    void removeFromDailyList(std::string_view entry);
    void buildNewDailyActivitesForBreed(std::string_view breed);
    static std::string getMainDailyImgPath(int statDaily);
    static std::string convertDailyToStringCheckboard(int daily);
    void saveDay();
    std::string convertDailyToStringWhine(int daily);
    void resetDayForMainPrize(std::string_view breed);
    void setRoutineState(int timeOfDayRuoutine, int DoneOrReset);
    // 1 when today's routine n is done.
    int getRoutineState(int timeOfDayRuoutine);
    // The routine schedules of the reminders: 1 morning, 2 midday, 3 evening.
    static int getScheduleOnOf(int schedule);
    static int getScheduleTimeHours(int schedule);
    static int getScheduleTimeMinutes(int schedule);
    static void saveScheduleOnOf(int timeofDay, int onOff);
    static void saveScheduleTime(int timeofDay, int hours, int minutes);
    void setWelcomeToTrue();

    // ---- the fortune teller's question store (ReturnInfoFortune.cpp) ----
    // The stored answer of a question close enough to one asked before (`hit` set), else a new one.
    std::string checkIfSavedQuestion(std::string_view passString);
    std::string saveFortuneStringAndGiveAnswer(std::string_view questionAsked);
    static void saveQuestionAndAnswer(int number, std::string_view question, std::string_view answer);
    static std::string returnQuestion(int number);
    static std::string returnAnswer(int number);
    static void deleteOnFirstRunFortune();
    static void deleteFirstTime();
    static const std::vector<std::string>& loadStoredQuestions();
    static double CalculateSimilarity2(std::string_view source, std::string_view target);
    static int ComputeLevenshteinDistance(std::string_view source, std::string_view target);
    static float getActualValue(std::string_view A, std::string_view B);
    // ---- the talk button's first-use notice (ReturnInfoFortune.cpp) ----
    static bool noticeHowTalk();
    static void saveNoticeHowTalk();

    // ---- the daily bonus tasks (ReturnInfoDailyBonus.cpp) ----
    IntList getListDailyBonusAll(std::string_view breed);
    IntList getDailyBonusHolderOneDay(std::string_view breed);
    IntList getDailyBonusHolderOneDayKeep(std::string_view breed);
    void saveListDailyBonusHolderAll();
    void saveListDailyBonusHolderOneDay();
    void saveListDailyBonusHolderOneDayKeep();
    void generateDailyBonusThisDay();
    // The level and feature rules of a drawn task, and the stand-in of a task drawn twice.
    int safetyDailyBonusPass(int id);
    int safetyDailyBonusDuplicate();
    void dailyBonusSetDone(int bonusDailyID);
    bool checkForSpecDailyBonus();
    void checkIfDailyBonusFoodDrinkDone(int item);
    // 1: today's food, any other: today's drink; drawn and saved on first use.
    int getDailyBonusDrinkFood(int which);
    static int generateRandomFood(int category);
    bool isDailyBonusFinished(int position);
    int returnDailyBonusInList(int pos);
    bool bonusActivitesCompletedThisDay() const { return dailyBonusHolderOneDay.empty(); }
    void giveDailyBonusCompleteAllReward();
    static std::string getBonusDailyImgPath(int position);
    void testDailyBonusHolderSet();

    // ---- vehicles, real walk, discipline (ReturnInfoVehicles.cpp) ----
    void setVehicelLevelOneIfZero();
    void setLevelStarNumber(int levelNumber, int stars);
    int getLevelStarNumber(int levelNumber);
    // Only ever raised; a raise is new data for the cloud copy.
    void setLevelsOpened(int level);
    int walkLevelsOpened();
    // The level comes first.
    int getUpgradeCostVehicle(int levelNumber, int VehicleNumber);
    int getBuyVehicleCost(int VehicleNumber);
    void setVehicleUnlocked(int n);
    void setVehicleLocked(int n);
    int isVehicleUnlocked(int n);
    void deleteMetersWalkedToday();
    // Walked minutes: today's and all-time totals ("metersToday", "metersAllTime").
    static int getMetersTodayWalked();
    static int getMetersAllTimeWalked();
    static void saveMetersWalkedToday(int minutes);
    static void saveMetersWalkedAllTime(int minutes);
    static int instanceSaveMetersGet();
    static void saveInstanceSaveMetersOnStart();
    // Minutes x 5.65, rounded half to even.
    static int calulateCalloriesPerMinute(int minutes);
    void saveMissedDiscipline(int discipline, int hasMissed);
    int getDisciplineMissed(int discipline);
    // The routines done in total, which earn the belts.
    static int getRoutinesDone();
    // The belt of that many routines done: its own colour at 1, 4, 10, 20, 40, 60 and 100, white otherwise.
    static Color32 getBeltColor(int levelSet);

    // ---- the bonus bubble and the rewards the whine system offers (ReturnInfoWhine.cpp) ----
    // A level was reached today by this breed (its come-back-tomorrow day).
    bool hasCompletedThisDay() const;
    int getPuzzleBonusDailyExtraSafety();
    static bool isDailyRewardReadyToClaim();
    int returnRandomDailyStringListInt();

    // ---- the pet's voice settings (ReturnInfoVoice.cpp); 1 speed, 2 pitch, 3 volume, 4 language, 5 engine
    // ----
    static void saveVoiceSettings(int number, float value);
    static float getVoiceSettings(int number, bool getDefault);
    static float getVoiceSettingsiOS(int number);
    static void saveAndroidEngineSettings(std::string_view engine);
    static std::string getAndroidEngineSettings();
    static void saveVoiceEngineSettingsNEW(std::string_view voice);
    static std::string getVoiceEngineSettingsNEW();
    static void setChangedVoiceSettings(bool changed);
    static bool hasChangedVoiceSettings();
    static void setVoiceOn(bool on);
    static bool getVoiceOnOff();

private:
    // Only the live hub acts on its engine calls; a second copy is on its way out.
    bool isLive() const { return _instance == this; }
    void loadEconomyValues();
    void saveDailyBonusLists();

    bool timedItemPeriodPassed(int timedItem, std::int64_t nowSeconds);
    static std::int64_t loadTimestamp(std::string_view key);

    static inline engine::StateField<&HubServiceState::instance> _instance;
};

// The numbers each enumeration defines, for ConvertIntToEnum.
template <class E> constexpr auto enumValues();
template <> constexpr auto enumValues<ReturnInfo::petStats>() {
    using E = ReturnInfo::petStats;
    return std::array{E::NoFunction, E::Food, E::Water, E::Energy, E::Fun, E::Health, E::Hygiene};
}
template <> constexpr auto enumValues<ReturnInfo::petStatsRpg>() {
    using E = ReturnInfo::petStatsRpg;
    return std::array{E::NoFunction, E::happyness, E::health, E::weight, E::discipline, E::loyalty};
}
template <> constexpr auto enumValues<ReturnInfo::petBreeds>() {
    using E = ReturnInfo::petBreeds;
    return std::array{E::BorderCollie, E::ShibaInu};
}
template <> constexpr auto enumValues<ReturnInfo::miniGameNames>() {
    using E = ReturnInfo::miniGameNames;
    return std::array{E::skateGame, E::cupGame, E::realWalk, E::matchGame};
}
template <> constexpr auto enumValues<ReturnInfo::stastDecrements>() {
    using E = ReturnInfo::stastDecrements;
    return std::array{E::skateGame_Energy, E::skateGame_Fun, E::cupGame_Energy,
                      E::cupGame_Fun,      E::walkReal_Fun,  E::walkReal_Energy};
}
template <> constexpr auto enumValues<ReturnInfo::timedFunctions>() {
    using E = ReturnInfo::timedFunctions;
    return std::array{E::flowersPickup,         E::sleepAt,
                      E::sponsorGift,           E::retentionGiftFlowerDays,
                      E::retentionGiftButtDays, E::retentionGiftFlowerHour,
                      E::retentionGiftButtHour};
}

template <class E> E ReturnInfo::ConvertIntToEnum(int value) {
    for (E e : enumValues<E>())
        if (static_cast<int>(e) == value) return e;
    spdlog::error("ReturnInfo.ConvertIntToEnum: The value is not valid for the given enum type ({})", value);
    return E{};
}

} // namespace paw
