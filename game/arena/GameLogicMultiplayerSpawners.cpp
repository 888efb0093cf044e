/*
 * Drops food, rocks, coins and orbs into the arena on four repeating timers set up by
 * startSpawners. Food and rock sizes follow highestScore and lowestScore with the score offset
 * taken off, and most heights follow yPosSpawn, so the score board must be current for them to
 * fit. Coins and orbs fall above the user instead and pause while the user is idle. An orb from
 * the timer also has to wait until enough timed coins have fallen.
 */
#include "game/arena/GameLogicMultiplayer.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "game/arena/PlayerActual.hpp"
#include "game/arena/RockMoveFab.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"

#include <algorithm>
#include <cmath>

namespace paw {

namespace {
constexpr float kFoodFirst = 1, kRocksFirst = 3;
constexpr float kFallAbove = 25; // food and rocks start this far above the spawn height
constexpr float kCoinAbove = 15; // coins and orbs start this far above the user
constexpr float kOrbShift = 0.2f;
constexpr float kMegaRayFrom = 30, kMegaRayLength = 100;
constexpr float kMegaLead = 20, kMegaSpread = 5, kMegaLift = 10, kMegaClearance = 5;
constexpr int kReplaceMin = 1, kReplaceMax = 4; // whole seconds, max exclusive

// Which food falls: a draw of 6 to 12 picks the family, then one item of it.
int randomFoodItem() {
    // Upper bounds are exclusive, so there are seven draws. The first three families get two each
    // and the last gets one, which makes it half as likely as the others.
    const int draw = engine::Random::range(6, 13);
    if (draw <= 7) return engine::Random::range(60, 67);
    if (draw <= 9) return engine::Random::range(80, 87);
    if (draw <= 11) return engine::Random::range(100, 105);
    return engine::Random::range(120, 124);
}

void setUniformScale(engine::GameObject& o, float scale) {
    o.transform().setLocalScale({scale, scale, scale});
}
} // namespace

void GameLogicMultiplayer::startSpawners(float foodEvery, float rockEvery) {
    // Clearing the old timers first lets a second call change the pace instead of running two sets
    // side by side.
    for (const char* timer :
         {"generateRandomFood", "generateRandomNonEdibleWave", "generateRandomCoin", "generateRandomXp"})
        cancelInvoke(timer);
    invokeRepeating("generateRandomFood", kFoodFirst, foodEvery, [this] { generateRandomFood(); });
    invokeRepeating("generateRandomNonEdibleWave", kRocksFirst, rockEvery,
                    [this] { generateRandomNonEdibleWave(); });
    auto draw = [this] {
        return static_cast<float>(engine::Random::range(randomCoinGenMin, randomCoinGenMax));
    };
    // Both values are drawn once per call, so the rhythm then stays fixed: draws of 4 and 9 give
    // coins at 4, 13 and 22 seconds.
    const float coinFirst = draw(), coinEvery = draw();
    invokeRepeating("generateRandomCoin", coinFirst, coinEvery, [this] { generateRandomCoin(); });
    const float xpFirst = draw(), xpEvery = draw();
    invokeRepeating("generateRandomXp", xpFirst, xpEvery, [this] { generateRandomXp(); });
}

void GameLogicMultiplayer::generateRandomFood() {
    // The cap relies on food being parented to foodHolder; without a holder the count is 0.
    countFood = foodHolder ? static_cast<int>(foodHolder->transform().childCount()) : 0;
    if (countFood >= maxAmountOfFoodCalc || !FoodFab) return;
    const float offset = addToFabScoreOfRealPlayerDiff;
    // maxFoodSizeDivider multiplies, despite its name. With offset 0, scores from 10 to 100 and a
    // factor of 0.2, sizes run from 2 to 20, and nothing falls below 1.
    const float size = std::max(engine::Random::range((lowestScore - offset) * maxFoodSizeDivider,
                                                      (highestScore - offset) * maxFoodSizeDivider),
                                1.0f);
    const int item = randomFoodItem();
    const int side = engine::Random::range(1, 3);
    const int jitter = engine::Random::range(-3, 3);
    const float wall = side == 1 ? levelWallLeftX : levelWallRightX;
    const int columns = static_cast<int>(engine::Mathf::round(std::abs(wall) / foodSpawnDensityPerEveryX));
    // The inner max keeps at least one column when the wall is nearer than half a spacing.
    const int column = engine::Random::range(1, std::max(columns, 1) + 1);
    const float along = foodSpawnDensityPerEveryX * static_cast<float>(column) + static_cast<float>(jitter);
    // The sides mirror each other. With spacing 10, column 3 and jitter 1, along is 31, so x is
    // -21 on the left and 21 on the right.
    const float x = side == 1 ? 10 - along : along - 10;

    engine::GameObject& food = world().instantiate(FoodFab, foodHolder ? &foodHolder->transform() : nullptr);
    if (auto* look = food.getComponentInChildren<engine::SpriteRenderer>())
        look->setSprite("Items/" + ReturnInfo::getItemImgName(item));
    setUniformScale(food, size);
    food.transform().setPosition({x, yPosSpawn + kFallAbove, 0});
    food.setActive(true);
}

void GameLogicMultiplayer::generateRandomNonEdibleWave() {
    startSequence(rockWave(engine::Random::range(rocksGenerateMin, rocksGenerateMax)));
    // With a minimum of 0, a maximum of 10 and a chance of 3, about three waves in ten bring a
    // mega rock.
    if (engine::Random::range(megaRockChanceMin, megaRockChanceMax) < megaRockChance) generateMegaRock();
}

engine::Sequence GameLogicMultiplayer::rockWave(int count) {
    for (int i = 1; i <= count; ++i) {
        // The wait comes before each rock, the first included: three rocks with a delay of 2 fall
        // at 2, 4 and 6 seconds. Size and height are worked out at each drop, so they follow score
        // changes during the wave.
        co_await engine::wait(rocksBetweenDelay);
        generateRock();
    }
}

void GameLogicMultiplayer::generateRock() {
    if (!rocksNormalFab) return;
    const float offset = addToFabScoreOfRealPlayerDiff;
    // The base is the mean of the highest and lowest sizes: with offset 100 and scores 140 and 120
    // it is 30, before rockSizeMulty and the random extra.
    const float scale = ((highestScore - offset) + (lowestScore - offset)) * 0.5f * rockSizeMulty +
                        engine::Random::range(0.0f, 0.5f);
    const int k = engine::Random::range(0, 5);
    float x = 0;
    // A k of 0 means the centre and must not reach the division. Otherwise a larger k lands nearer
    // the middle: with walls at -60 and 60, k = 2 gives -29 or 28.
    if (k != 0) {
        const bool left = engine::Random::range(0, 2) == 0;
        x = left ? levelWallLeftX / static_cast<float>(k) + 1 : levelWallRightX / static_cast<float>(k) - 2;
    }
    engine::GameObject& rock = world().instantiate(rocksNormalFab);
    setUniformScale(rock, scale);
    rock.transform().setPosition({x, yPosSpawn + kFallAbove, 0});
    rock.setActive(true);
}

void GameLogicMultiplayer::generateMegaRock() {
    if (cameraAnimator) cameraAnimator->setEnabled(true);
    if (!rockMegaFab) return;
    const float offset = addToFabScoreOfRealPlayerDiff;
    const float s = rockMegaSizeMulty * ((highestScore - offset) + (lowestScore - offset)) * 0.5f;
    const bool left = engine::Random::range(0, 2) == 0;
    const float marker = left ? levelWallLeftX : levelWallRightX;
    // A bigger rock starts further in from its wall. With s = 2 and walls at -60 and 60, x is -30
    // or 30.
    const float x = left ? marker + s * kMegaSpread + kMegaLead : marker - kMegaLead - s * kMegaSpread;
    const auto hit = world().physics().raycast({x, kMegaRayFrom}, {0, -1}, kMegaRayLength);
    // The ray's start height less the hit distance is the height of the surface below. For s = 2,
    // distance 25 and player size 4, y is 20 + 30 - 25 + 5 + 2 = 32. With no hit, the ray's start
    // height stands in for the surface.
    const float y = s * kMegaLift + kMegaRayFrom - (hit ? hit->distance : 0) + kMegaClearance +
                    passGameData.playerActualSize * 0.5f;
    engine::GameObject& rock = world().instantiate(rockMegaFab);
    rock.transform().setPosition({x, y, 0});
    setUniformScale(rock, s);
    // From the left it rolls the other way, into the arena.
    if (auto* logic = rock.getComponent<RockMoveFab>(); logic && left) logic->rockTorque = -logic->rockTorque;
    rock.setActive(true);
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->playOneShotSfx("Stone", 1);
}

// Coins and orbs fall right above the user.
void GameLogicMultiplayer::makeCoin(const engine::Prefab& fab, float xOffset) {
    if (!fab) return;
    // playerBodyMain is used unchecked, so it must be set before a coin or orb is made.
    const engine::Transform& user = playerBodyMain->transform();
    const engine::Vector3 at = user.position();
    const engine::Vector3 scale = user.localScale();
    engine::GameObject& coin = world().instantiate(fab);
    coin.transform().setPosition({at.x + xOffset, at.y + scale.y + kCoinAbove, 0});
    setUniformScale(coin, std::max(scale.x / coinsSizePlayerDivider, coinMinSize));
    coin.setActive(true);
}

void GameLogicMultiplayer::makeCoinOrOrb(bool xp) {
    if (xp) {
        // The integer draw is -1 or 0, so an orb lands at -0.8 or 0.2 from the user, never
        // straight above. Coins take whole offsets from -2 to 2.
        makeCoin(XpFab, static_cast<float>(engine::Random::range(-1, 1)) + kOrbShift);
        return;
    }
    randomCoinXpos = engine::Random::range(-2, 3);
    makeCoin(CoinFab, static_cast<float>(randomCoinXpos));
}

void GameLogicMultiplayer::generateRandomCoin() {
    if (stopCoinGen) return;
    makeCoinOrOrb(false);
    // Only timed coins count towards the next orb; replacements made by delayedGenerate do not.
    ++XpFrequencyCounter;
}

void GameLogicMultiplayer::generateRandomXp() {
    // A tick that comes too early is skipped and not made up, so the orb waits for the next tick
    // after enough coins have fallen.
    if (XpFrequencyCounter < XpFrequency || stopCoinGen) return;
    makeCoinOrOrb(true);
    XpFrequencyCounter = 0;
}

void GameLogicMultiplayer::onMovementSetCoins() {
    stopCoinGen = false;
    timeMovementResetCount = engine::Time::time();
}

void GameLogicMultiplayer::onCoinEatenByFabPlayer() {
    startSequence(delayedGenerate(false));
}

void GameLogicMultiplayer::onXpEatenByFabPlayer() {
    startSequence(delayedGenerate(true));
}

// What a bot ate comes back whether or not the user moves.
engine::Sequence GameLogicMultiplayer::delayedGenerate(bool xp) {
    // Waits 1, 2 or 3 seconds. The drop point is taken after the wait, from where the user is by
    // then.
    co_await engine::wait(static_cast<float>(engine::Random::range(kReplaceMin, kReplaceMax)));
    makeCoinOrOrb(xp);
}

void GameLogicMultiplayer::stopCoinsWhenIdle() {
    timeCountNoMovement = engine::Time::time() - timeMovementResetCount;
    // This only ever sets the flag; onMovementSetCoins clears it. With a limit of 10 and the last
    // move at 50, coins stop once the time passes 60.
    if (timeCountNoMovement > reachThisTimeToStopCoins) stopCoinGen = true;
}

} // namespace paw
