#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Sequence.hpp"
#include "engine/objects/StateField.hpp"
#include "engine/objects/World.hpp"
#include "game/arena/gameData.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

class AdsListenerGlobal;
class ManuUIlogic;
class PlayerActual;
class cameraMainPlayer;
class parachuteLogicS;

// The arena game's round logic: the lobby, the rounds and their end, the ad rewards and the music.
// One per arena scene.
class GameLogicMultiplayer : public engine::Component {
public:
    static constexpr std::string_view windHowling = "windHowling";
    static constexpr std::string_view roundMusic = "movieIntroMonoMix";
    static constexpr float howlingVolume = 0.6f, musicFade = 1;
    static constexpr std::string_view onEatenPlacement = "quibbogame_on_eaten";
    static constexpr float noCameraY = -11;
    static constexpr float dropHeight = 25;
    static constexpr int levelCount = 3;

    // Growth steps every creature applies when it eats.
    static constexpr float growthValueFoodEat = 0.00002f;
    static constexpr float growthValuePlayerEat = 0.00037f;
    static constexpr float growthMinusValueRock = 0.05f;

    // One row of the board: the user is always "You".
    struct playerScoreHolder {
        float score = 0;
        std::string playerName;
        bool operator==(const playerScoreHolder&) const = default;
    };
    static constexpr size_t boardRows = 10, boardKept = 5;
    static constexpr std::string_view userName = "You";

    struct PerGame {
        GameLogicMultiplayer* instance = nullptr;
    };
    static inline engine::StateField<&PerGame::instance> instance;
    static GameLogicMultiplayer* Instance() { return instance; }

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> paralaxObject, audioListenerCamera, LevelParent, playerBodyMain,
        playerHolder, foodHolder;
    engine::Ref<AdsListenerGlobal> adsListenerGlobalS;
    engine::Prefab level1, level2, level3, parachuteFab;
    engine::Ref<PlayerActual> playerActualS;
    engine::Ref<cameraMainPlayer> cameraMain;
    engine::Ref<engine::Text> grewFromStartUItxt;
    engine::Ref<ManuUIlogic> menuUiLogicS;
    // Growth settings the creatures copy.
    float maxGrowthValue = 0.0003f;
    float actualSizeGrowthFactor = 0.5f;
    float growthFactorDefineForAllPlayers = 0.0005f;
    float rockDownsizeForPlayer = 25;
    // The board's rows "topPlayer1" to "topPlayer10", the user's weight and the creature count.
    std::array<engine::Ref<engine::Text>, boardRows> topPlayers;
    engine::Ref<engine::Text> yourWeight, playersAmountTxt;
    int motivationEatenFoodReach = 20, motivationEatenPlayersReach = 3;
    // What falls into the arena, and how often.
    engine::Prefab FoodFab, rocksNormalFab, rockMegaFab, CoinFab, XpFab;
    engine::Ref<engine::Animator> cameraAnimator;
    float foodFrequency = 0.5f;
    float maxAmountOfFoodDivider = 2;
    float maxFoodSizeDivider = 0.54f;
    float foodSpawnDensityPerEveryX = 10;
    float rockFrequency = 7;
    int rocksGenerateMin = 2, rocksGenerateMax = 6;
    float rocksBetweenDelay = 0.4f;
    float rockSizeMulty = 0.05f;
    int megaRockChanceMin = 1, megaRockChanceMax = 4, megaRockChance = 2;
    float rockMegaSizeMulty = 3;
    int randomCoinGenMin = 25, randomCoinGenMax = 35;
    float coinsSizePlayerDivider = 6;
    float coinMinSize = 0.37f;
    int XpFrequency = 0;
    float reachThisTimeToStopCoins = 15;

    // ---- round state ----
    bool firstPlay = true;
    bool mainPlayerPresent = true;
    int countLevels = 0;
    float yPosSpawn = 0;
    float levelWallLeftX = 0, levelWallRightX = 0;
    int countShowAdd = 0;
    bool interpolateAds = false;
    int countInterstitialAds = 0;
    float playerScoreStart = 0;
    float sizeOnStart = 0;
    float addToFabScoreOfRealPlayerDiff = 0;
    float playerScore = 0;
    gameData passGameData;
    float cameraYHolder = noCameraY;
    engine::Ref<engine::GameObject> currentGameLevel, parachuteMain;
    int countAllPlayers = 1;
    // The board, highest first, and its first and last value as last written.
    std::vector<playerScoreHolder> playerScoreHolderList = std::vector<playerScoreHolder>();
    float highestScore = 1, lowestScore = 1;
    int motivationEatenFood = 0, motivationEatenPlayers = 0;
    int maxAmountOfFoodCalc = 0;
    int countFood = 0;
    int XpFrequencyCounter = 0;
    bool stopCoinGen = false;
    float timeMovementResetCount = 0, timeCountNoMovement = 0;
    int randomCoinXpos = 0;
    // The creature's colour last chosen, 0xRRGGBBAA; 0 before any.
    std::uint32_t chosenColor = 0;

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;
    void requiredReferences(engine::RequiredReferences& refs) const override;

    void generateMainPlayerOnStart(bool setRealSize);
    void playGameBtn();
    void startLevel();
    void setParachuteToMainPlayer();
    void onSecondPlayBtnDo();
    void startLevelNewRoom();
    void showHideMenuFindNewRoomAndPlayOptions(bool trueFalse);
    void onPlayGameBtnHideMainMenu();
    void startMusic();
    void ensureHowling();
    void musicOnOffOnClick();

    // End of a round (GameLogicMultiplayerEnd.cpp).
    void showGameMenuAfterEaten(float delay);
    void onMainPlayerEaten();
    void updateHowMuchYouGrew();
    float getPlayerScoreFromStartGame() const;
    void sizeChangeCalcPercentage();
    // The growth of this round in percent: from the weight at its start to the weight now.
    float growthPercentage() const;
    void onAdsReward(int reward);
    void onLostInternetSetStuff();
    void onPlayAgainstAIclick();

    // TODO(arena): not built yet
    void onColorChangeDo(std::uint32_t color) { chosenColor = color; }
    // The player's name in the arena, as the name box confirmed it.
    // TODO(arena): not built yet
    std::string playerName;
    // TODO(arena): not built yet
    void changePlayerName(std::string name) { playerName = std::move(name); }

    // The board and the weights (GameLogicMultiplayerBoard.cpp). Each report enters a value and
    // tells whether it now leads.
    bool updateScoreBoardEatenFoodRealPlayer(std::string_view playerID);
    bool updateScoreBoardNonEdibleRealPlayer(std::string_view playerID);
    bool updateScoreBoardPlayerRealPlayer(std::string_view playerID);
    bool updateScoreBoardEatenFood(std::string_view playerID, float playerSize);
    bool updateScoreBoardNonEdible(std::string_view playerID, float passedValue);
    bool updateScoreBoardPlayer(std::string_view playerID, float passedValue);
    bool updateScoreBoardPlayerOnStart(std::string_view playerID, float passedValue);
    void removeScoreFromDictionary(std::string_view playerName, float score);
    void setPlayersYourWeight(float itemEatValue, float playerSize);
    void setPlayersYourWeightOnStart(float weight);
    static std::string convertToUnit(float value);
    void motivationCount(int motivationID);
    void resetBoard();
    void resetPointsHolder();

    // TODO(arena): not built yet
    void countPlayers(int /*add*/) {}
    // The spawners (GameLogicMultiplayerSpawners.cpp).
    void startSpawners(float foodEvery, float rockEvery);
    void generateRandomFood();
    void generateRandomNonEdibleWave();
    void generateRock();
    void generateMegaRock();
    void generateRandomCoin();
    void generateRandomXp();
    void onMovementSetCoins();
    void onCoinEatenByFabPlayer();
    void onXpEatenByFabPlayer();

private:
    engine::Prefab levelTemplate(int level) const;
    void readLevelWalls(engine::GameObject& level);
    void showText(std::string text, int animation, int sfxShow, int faceColour);
    void addScoreToDict(std::string_view playerIDpass, float playerScorePass);
    void setTopTenScores();
    bool defineIfTopTenScore(std::string_view playerID, float scoreValue);
    void showCount();
    void makeCoin(const engine::Prefab& fab, float xOffset);
    void makeCoinOrOrb(bool xp);
    void stopCoinsWhenIdle();
    engine::Sequence rockWave(int count);
    engine::Sequence delayedGenerate(bool xp);
};

} // namespace paw
