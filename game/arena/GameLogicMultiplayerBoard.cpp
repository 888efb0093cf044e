/*
 * Keeps a descending list of scores, writes it to the board's text rows and ties the spawn height
 * to the leader. The updateScoreBoard methods go through defineIfTopTenScore, which inserts the
 * score, lets setTopTenScores refresh highestScore and lowestScore, and then works out yPosSpawn.
 * Those three members are shared state: the spawners size and place what they drop by them. The
 * user's running weight and the praise for eating streaks are handled here too.
 */
#include "game/arena/GameLogicMultiplayer.hpp"

#include "engine/math/Mathf.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/ManuUIlogic.hpp"
#include "game/core/effects/lerpingGlobal.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace paw {

namespace {
constexpr float kPointsHolderHeight = 17.48f;
// The spawn height climbs with the leader's weight.
constexpr float kLeaderLift = 6.6f, kLeaderScale = 2.3f;
constexpr engine::Vector3 kPraiseAt{0, 300, 0};
constexpr float kPraiseVolume = 0.5f;
constexpr float kFoodPraiseWindow = 3, kCreaturePraiseWindow = 5;
enum Praise { kCreature = 1, kFood = 2 };
} // namespace

// Both limits are inclusive, so 999 stays in grams and 1000000 in kg. For example, 1500 gives
// 1.5kg and 2500000 gives 2.5t.
std::string GameLogicMultiplayer::convertToUnit(float value) {
    if (value <= 999) return fmt::format("{}g", value);
    if (value <= 1000000) return fmt::format("{}kg", value / 1000);
    return fmt::format("{}t", value / 1000000);
}

void GameLogicMultiplayer::addScoreToDict(std::string_view playerIDpass, float playerScorePass) {
    // lowestScore is the bar to get in, and an equal score does not pass. A rejected score leaves
    // the player's earlier entry as it was.
    if (!(playerScorePass > lowestScore)) return;
    // The old entry goes before the new one is added, which keeps one entry per name.
    std::erase_if(playerScoreHolderList,
                  [&](const playerScoreHolder& e) { return e.playerName == playerIDpass; });
    playerScoreHolderList.push_back({engine::Mathf::round(playerScorePass, 3), std::string(playerIDpass)});
    // The new entry sits at the back and the sort is stable, so on a tie it ranks below those
    // already there. Sorting must come before the cut to boardKept, which drops from the low end.
    std::stable_sort(
        playerScoreHolderList.begin(), playerScoreHolderList.end(),
        [](const playerScoreHolder& a, const playerScoreHolder& b) { return a.score > b.score; });
    if (playerScoreHolderList.size() > boardKept)
        playerScoreHolderList.erase(playerScoreHolderList.begin() + boardKept);
    setTopTenScores();
}

// Rows past the board's length keep what they showed.
void GameLogicMultiplayer::setTopTenScores() {
    const size_t count = playerScoreHolderList.size();
    for (size_t i = 0; i < count; ++i) {
        const playerScoreHolder& entry = playerScoreHolderList[i];
        const size_t position = i + 1;
        if (i < boardRows && topPlayers[i])
            topPlayers[i]->setText(
                fmt::format("{}. {}={}", position, entry.playerName, convertToUnit(entry.score)));
        // Scores of 900, 500 and 200 set highestScore to 900 and lowestScore to 200. A lone entry
        // counts as first only and leaves lowestScore unchanged; an empty list changes neither.
        if (position == 1)
            highestScore = entry.score;
        else if (position == count)
            lowestScore = entry.score;
    }
}

void GameLogicMultiplayer::removeScoreFromDictionary(std::string_view playerName, float /*score*/) {
    std::erase_if(playerScoreHolderList,
                  [&](const playerScoreHolder& e) { return e.playerName == playerName; });
    std::stable_sort(
        playerScoreHolderList.begin(), playerScoreHolderList.end(),
        [](const playerScoreHolder& a, const playerScoreHolder& b) { return a.score > b.score; });
    setTopTenScores();
}

bool GameLogicMultiplayer::defineIfTopTenScore(std::string_view playerID, float scoreValue) {
    addScoreToDict(playerID, scoreValue);
    // The board was updated first, so highestScore already takes this score into account. The
    // result says whether the score leads, not whether it earned a row.
    if (scoreValue < highestScore) return false;
    const float d = highestScore - addToFabScoreOfRealPlayerDiff;
    // With d = 1 this is (1 + 6.6) * 2.3 = 17.48, the same as kPointsHolderHeight; d = 10 gives
    // 174.8.
    yPosSpawn = (d + d * kLeaderLift) * kLeaderScale;
    if (engine::Transform* points = currentGameLevel ? currentGameLevel->transform().getChild(0) : nullptr) {
        const engine::Vector3 at = points->position();
        points->setPosition({at.x, yPosSpawn, at.z});
    }
    return true;
}

void GameLogicMultiplayer::resetBoard() {
    playerScoreHolderList.clear();
    // Starting from 1 means a first score must be above 1 to enter the board.
    highestScore = lowestScore = 1;
}

void GameLogicMultiplayer::resetPointsHolder() {
    yPosSpawn = kPointsHolderHeight;
    if (engine::Transform* points = currentGameLevel ? currentGameLevel->transform().getChild(0) : nullptr) {
        const engine::Vector3 at = points->position();
        points->setPosition({at.x, kPointsHolderHeight, at.z});
    }
}

void GameLogicMultiplayer::showCount() {
    if (playersAmountTxt) playersAmountTxt->setText(fmt::format("{}x", countAllPlayers));
}

bool GameLogicMultiplayer::updateScoreBoardEatenFoodRealPlayer(std::string_view playerID) {
    return defineIfTopTenScore(playerID, playerScore);
}

bool GameLogicMultiplayer::updateScoreBoardNonEdibleRealPlayer(std::string_view playerID) {
    return defineIfTopTenScore(playerID, playerScore);
}

bool GameLogicMultiplayer::updateScoreBoardPlayerRealPlayer(std::string_view playerID) {
    showCount();
    return defineIfTopTenScore(playerID, playerScore);
}

// The offset brings a relative size to playerScore's scale, and d in defineIfTopTenScore takes it
// off again: offset 500 and size 20 make a score of 520.
bool GameLogicMultiplayer::updateScoreBoardEatenFood(std::string_view playerID, float playerSize) {
    return defineIfTopTenScore(playerID, addToFabScoreOfRealPlayerDiff + playerSize);
}

bool GameLogicMultiplayer::updateScoreBoardNonEdible(std::string_view playerID, float passedValue) {
    return defineIfTopTenScore(playerID, addToFabScoreOfRealPlayerDiff + passedValue);
}

bool GameLogicMultiplayer::updateScoreBoardPlayer(std::string_view playerID, float passedValue) {
    showCount();
    return defineIfTopTenScore(playerID, addToFabScoreOfRealPlayerDiff + passedValue);
}

bool GameLogicMultiplayer::updateScoreBoardPlayerOnStart(std::string_view playerID, float passedValue) {
    showCount();
    return defineIfTopTenScore(playerID, addToFabScoreOfRealPlayerDiff + passedValue);
}

void GameLogicMultiplayer::setPlayersYourWeight(float itemEatValue, float playerSize) {
    // The sum is kept unrounded; rounding is for display only. Add the weight before calling a
    // RealPlayer update, as those read playerScore.
    playerScore += itemEatValue;
    if (yourWeight) yourWeight->setText(convertToUnit(engine::Mathf::round(playerScore, 5)));
    passGameData.playerActualSize = playerSize;
    passGameData.playerScore = playerScore;
}

void GameLogicMultiplayer::setPlayersYourWeightOnStart(float weight) {
    if (yourWeight) yourWeight->setText(convertToUnit(weight));
}

void GameLogicMultiplayer::motivationCount(int motivationID) {
    if (motivationID != kFood && motivationID != kCreature) return;
    const bool food = motivationID == kFood;
    int& counter = food ? motivationEatenFood : motivationEatenPlayers;
    ++counter;
    if (counter == (food ? motivationEatenFoodReach : motivationEatenPlayersReach)) {
        counter = 0;
        menuUiLogicS->showText(food ? "Mega Chomper!" : "Domination!", 2, 10, food ? 1 : 4, food ? 2 : 1,
                               food ? 4 : 5, "", 1, 1, kPraiseAt, false);
        if (lerpingGlobal* effects = lerpingGlobal::Instance())
            effects->playOneShotSfx(food ? "niceRuvo" : "movieShocker", kPraiseVolume);
    }
    const char* reset = food ? "motivationEatenFoodReset" : "motivationEatenPlayersReset";
    // Each event restarts the window, otherwise an earlier timer would clear the counter in
    // mid-streak. Food eaten at 0, 2 and 4 seconds is one streak, since no gap reaches 3 seconds.
    cancelInvoke(reset);
    invoke(reset, food ? kFoodPraiseWindow : kCreaturePraiseWindow, [&counter] { counter = 0; });
}

} // namespace paw
