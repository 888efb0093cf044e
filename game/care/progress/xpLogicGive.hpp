#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
} // namespace paw::engine

namespace paw {

// The flying XP counter of the home: it leaves the level bar, counts a gain up and flies back.
class xpLogicGive : public engine::Component {
public:
    static constexpr float flightTime = 0.7f;
    static constexpr float backAfter = 4.5f;
    static constexpr float firstTick = 1;
    static constexpr float countTime = 2.25f;

    // ---- set in the scene ----
    engine::Ref<engine::Text> textToSetCoins;
    engine::Ref<engine::Text> xpText;
    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::GameObject> xpObject;

    engine::Vector3 startPos;
    int currentAmount = 0;
    int endAmount = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;

    void lerpToPosition(int CountAmount);
    void saveShowCoinsPuzzle(int xpAmount, int complexity);
    void saveShowCoinsPuzzleAfterAds(int xpAmount, int complexity);

private:
    void countUp();
    void takeStartPosition();

    bool started_ = false;
    double countStart_ = 0; // game time of the first tick
};

} // namespace paw
