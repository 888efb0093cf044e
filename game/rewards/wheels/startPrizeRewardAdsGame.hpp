#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "game/rewards/wheels/PrizeWheelParts.hpp"

namespace paw::engine {
class GameObject;
class Text;
class Transform;
} // namespace paw::engine

namespace paw {

class DogReactsToTalk;

// The home's prize wheel: one spin after a watched spin ad (or with the daily spin mark); the
// sector under the pointer pays its coins and the wheel slides away.
class startPrizeRewardAdsGame : public engine::Component, public PrizeWheelParts {
public:
    static constexpr float restartDelay = 0.2f;
    static constexpr float closeDelay = 1.5f;

    bool isMain = false;
    engine::Ref<engine::Transform> rotatorIt;
    engine::Ref<DogReactsToTalk> dogTalks;
    engine::Ref<engine::GameObject> watchAnAdd;
    engine::Ref<engine::Text> startStopButtonTxt;
    // Degrees per second, set on the wheel.
    float spinSpeed = 0;

    void start() override;
    void onEnable() override;
    void lateUpdate() override;

    void onClickButton();
    void onClickLogicIfCan();
    int returnMoneyWheel(float angle);
    void showYourPrize(int amount);
    void buttonSetStart();
    void buttonSetStop();
    void restartGame() { onceOnly = true; }
    void onCloseBtn();
};

} // namespace paw
