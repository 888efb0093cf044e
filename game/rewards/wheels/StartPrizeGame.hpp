#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "game/rewards/wheels/PrizeWheelParts.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

class closePrize;

// The coin wheel: no ad needed, the amounts are the numbers set on its labels, one spin per
// opening, and it closes itself three seconds after the stop.
class StartPrizeGame : public engine::Component, public PrizeWheelParts {
public:
    static constexpr float boardSpeed = 500;
    static constexpr float awayDelay = 3;

    bool awayGoOnStop = false;
    engine::Ref<engine::GameObject> panelReward;
    engine::Ref<closePrize> closePrizez;
    engine::Ref<engine::GameObject> ThankCanvas;

    void lateUpdate() override;

    void onClickButton();
    // The board's reading at a stop, above 0 and at most 360.
    float stopReading() const;
    int returnMoneyWheel(float reading);
    void showYourPrize(int amount);
    void awaySpinner();
};

} // namespace paw
