/*
 * Works out XP and coin rewards and stores the win history and difficulty value of each minigame.
 * getXpBalance takes a base from the pet's level, divides it by the tuning value of the scene,
 * then cuts the result for higher levels; it stores nothing, and addToXpPoints does the actual
 * adding. Coins come from a fixed table, or from the level for the cup game. The adaptive values
 * are raised by a win and lowered by watching.
 */
#include "engine/math/Mathf.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace paw {

namespace {

constexpr std::string_view kGameId = "gameID";               // + game id: the difficulty
constexpr std::string_view kTimesFinished = "timesFinished"; // + game id: 1 once won

// Reward ids and their amounts; any other id gives 1.
constexpr std::pair<int, int> kRewardAmounts[] = {
    {2, 30},  {5, 45},  {9, 15},   {10, 100}, {11, 20}, {12, 7},   {13, 20},  {14, 25},  {15, 30},  {16, 40},
    {17, 50}, {18, 3},  {19, 225}, {20, 7},   {21, 11}, {22, 15},  {23, 20},  {24, 25},  {25, 35},  {26, 35},
    {27, 75}, {28, 17}, {29, 8},   {51, 9},   {52, 15}, {53, 90},  {60, 5},   {61, 10},  {62, 15},  {63, 20},
    {64, 25}, {65, 30}, {66, 35},  {67, 40},  {68, 2},  {69, 3},   {70, 4},   {71, 5},   {72, 6},   {73, 7},
    {74, 8},  {75, 9},  {80, 20},  {81, 25},  {82, 11}, {83, 250}, {84, 350}, {120, 10}, {121, 20}, {130, 11},
};
constexpr int kCupGameCoins = 100;

// Scene ids of the minigame results.
enum class XpScene { match = 4, vehicle = 6, cup = 8, walk = 11, quibbo = 12, jigsaw = 50, crate = 60 };

// The share of a vehicle level's XP by the level driven.
float vehicleLevelFactor(int level) {
    switch (level) {
    case 1:
        return 0.15f;
    case 2:
        return 0.22f;
    case 3:
        return 0.30f;
    case 4:
        return 0.45f;
    case 5:
        return 0.50f;
    case 6:
        return 0.55f;
    case 7:
    case 8:
        return 0.60f;
    case 9:
        return 0.70f;
    default:
        return 1.0f;
    }
}

bool isBallGame(int gameID) {
    return gameID >= 3 && gameID <= 9;
}

} // namespace

int ReturnInfo::returnDailyReward(int level) {
    if (level >= 1 && level <= 4) return 250;
    if (level >= 5 && level <= 9) return 500;
    if (level >= 10 && level <= 14) return 750;
    if (level >= 15 && level <= 18) return 2625;
    if (level == 19) return 2850;
    // From level 20 on the amount is a third of everyLevelExtra, with the fraction dropped.
    return everyLevelExtra / 3;
}

void ReturnInfo::addToXpPoints(int xpAmount) {
    E3saveInt(keys::forBreed(keys::currentxp, getBreed), getCurrentXpInt() + xpAmount);
}

void ReturnInfo::silentAddXps(int amountToAdd) {
    addToXpPoints(amountToAdd);
}

int ReturnInfo::rewardCoinsAmountGet(int coinRewardIDpass, int optionalPass) {
    // The cup id is handled before the table and is the only one that uses optionalPass: id 100
    // with level 8 gives 5 coins.
    if (coinRewardIDpass == kCupGameCoins) return getCoinsAmountForLevelCupGame(optionalPass);
    for (const auto& [id, amount] : kRewardAmounts)
        if (id == coinRewardIDpass) return amount;
    return 1;
}

int ReturnInfo::getCoinsAmountForLevelCupGame(int level) {
    if (level <= 3) return 3;
    if (level <= 6) return 4;
    if (level <= 9) return 5;
    if (level <= 14) return 6;
    if (level <= 19) return 7;
    return 8;
}

// All in single precision: the tuning tables were made with it.
int ReturnInfo::getXpBalance(int scene, int AmountOrFreq, int isFirstTime, int timeOrLevel,
                             float /*percentageCompleted*/) {
    const int level = currentLevelGet();
    // From level 20 on the base is the whole everyLevelExtra, not the third that returnDailyReward
    // would give.
    const float base = static_cast<float>(level >= 20 ? everyLevelExtra : returnDailyReward(level));
    // Only the lowest bit counts, so 1 means a first time and 2 does not.
    const bool first = (isFirstTime & 1) != 0;
    // A scene or AmountOrFreq that no case handles keeps this 1 and ends as 1 XP.
    float value = 1;
    switch (static_cast<XpScene>(scene)) {
    case XpScene::match:
        if (AmountOrFreq == 0)
            value =
                base / static_cast<float>(first ? MatchGameFirstTimeXpDivider : MatchGameSecondTimeXpDivider);
        break;
    case XpScene::vehicle:
        if (AmountOrFreq == 0) {
            const float divider = static_cast<float>(first ? SkateGameFirstTimeFullFinishXpDivider
                                                           : SkateGameSecondTimeXpDivider);
            // If base / divider is 200 and the level driven is 2, the factor 0.22 gives 44. A pet
            // at level 10 then loses 15 percent below, which leaves 37.4 and so 37.
            value = engine::Mathf::round(base / divider * vehicleLevelFactor(timeOrLevel));
        }
        break;
    case XpScene::cup: {
        const float perGame = base / static_cast<float>(CupGameBaseXpAmountDivider);
        // The share grows in a straight line with the cup level: with 100 per game and a factor of
        // 0.5, level 2 gives 100 + 100 = 200.
        value = std::floor(perGame + CupGameBaseXpFactorPerLevel * static_cast<float>(timeOrLevel) * perGame);
        break;
    }
    case XpScene::walk:
        // Returned directly, like the values for AmountOrFreq 1 in the quibbo and crate cases, so
        // the level cut below does not touch it.
        if (AmountOrFreq != 0) return WalkGameXpToGenInAminute;
        value = base / static_cast<float>(WalkGameXpValuePerOneXpDividerPerLevel);
        break;
    case XpScene::quibbo:
        if (AmountOrFreq == 1) return std::max(QuibboGameXpFrequency, 1);
        if (AmountOrFreq == 0) value = base / static_cast<float>(QuibboGameXpAmountDivider);
        break;
    case XpScene::jigsaw: {
        const float perPicture = base / static_cast<float>(PuzzleXpNextLevelDivider);
        // The mode picks a half, a quarter or a sixth of the picture's share: 600 gives 300 for
        // mode 2, 150 for mode 1 and 100 for mode 0.
        if (AmountOrFreq == 2) value = perPicture * 0.5f;
        if (AmountOrFreq == 1) value = perPicture * 0.25f;
        if (AmountOrFreq == 0) value = perPicture / 3.0f * 0.5f;
        break;
    }
    case XpScene::crate:
        if (AmountOrFreq == 1) return CrateXpFrequency;
        if (AmountOrFreq == 0) value = base / static_cast<float>(CrateXpAmountDivider);
        break;
    }
    if (level >= 7) {
        // Levels 7 and 8 both lose 5 percent, level 9 loses 10, and each further level 5 more.
        // Level 19 reaches 12 steps and the cap of 60 percent, which then holds for all higher
        // levels.
        const int steps = level <= 8 ? 1 : level - 7;
        const float reduction = std::min(static_cast<float>(steps) * 0.05f, 0.6f);
        value = std::floor(value - reduction * value);
    }
    // The cut can floor a value of 1 down to 0, so the result is raised to at least 1.
    return std::max(static_cast<int>(std::floor(value)), 1);
}

int ReturnInfo::adaptiveLearningGetValue(int gameID) {
    return E3getInt(keys::numbered(kGameId, gameID), 0);
}

// The new difficulty is built from the value passed in, not from the stored one: passing 4 stores
// 6 for a ball game and 5 for any other.
void ReturnInfo::adaptiveLearningOnWInGameSetValue(int gameID, int value) {
    // The seven ball games share one entry.
    const bool ball = isBallGame(gameID);
    // gameID is replaced before both saves, so the finished mark and the difficulty land under the
    // same id.
    if (ball) gameID = static_cast<int>(gameAdaptiveID::ballGameA);
    E3saveInt(keys::numbered(kTimesFinished, gameID), 1);
    E3saveInt(keys::numbered(kGameId, gameID), value + (ball ? 2 : 1));
}

void ReturnInfo::adaptiveLearningOnWatchAdd(int gameID) {
    const std::string key = keys::numbered(kGameId, gameID);
    // There is no lower limit: with nothing stored, one watch gives -1, or -3 for a ball game.
    E3saveInt(key, E3getInt(key, 0) + (isBallGame(gameID) ? -3 : -1));
}

} // namespace paw
