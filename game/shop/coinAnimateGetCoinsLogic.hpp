#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "game/core/hub/CoinsInTheAir.hpp"

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

// The coin counter; in the home it sits on "CoinsAnimate", where flying coins land. A reward flies
// it to the middle, counts the number up one coin at a time and brings it home 4.1 s later.
class coinAnimateGetCoinsLogic : public engine::Component {
public:
    static constexpr float flightBackDelay = 4.1f;

    // Set in the scene.
    bool matchyAnimate = false;
    engine::Ref<engine::Text> textToSetCoins;
    bool isMainActivity = false;
    engine::Ref<engine::GameObject> centerObject;
    engine::Ref<engine::Animator> animator;

    bool onlyOnce = false;
    bool movedToPositionTransform = true;
    engine::Vector3 startPos, endPos, originalPos;
    float lerpTime = 0.35f;
    float currentLerpTime = 0;
    int currentAmount = 0;
    int endAmount = 0;
    int CountAmountMatchy = 0;

    void start() override;
    void onEnable() override;
    void lateUpdate() override;

    void lerpToPosition(int CountAmount);
    void lerpToPositionMiniGames(int CountAmount) { lerpToPosition(CountAmount); }
    void showCoinsAndSaveCoins(int amount);
    void saveCoinsToPrefs(int amount);
    void lerpToPositionMatchy(int CountAmount, float delay);
    // A coin of `coins` landed: one second later the balance shows it.
    void delayedCoinSetStars(CoinsInTheAir::Flight coins);
    void updateCoinAmount();
    void setCoinsTextSimple();
    void showCoinsGetMain();
    void showHowMuchCoinsGotFromMiniGames(int before);

private:
    void startCountUp(int amount);
    void lerpToPositionBack();
    void delayGiveCoinsMatchy();
    void showNumber(int amount);
    static int balance();
};

} // namespace paw
