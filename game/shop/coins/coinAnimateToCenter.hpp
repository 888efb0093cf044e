#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

// The jigsaw screen's coin counter: a reward flies it to `centerGet` in world space, counts up
// and brings it back 4.1 s later.
class coinAnimateToCenter : public engine::Component {
public:
    static constexpr float flightBackDelay = 4.1f;

    // Set in the scene.
    engine::Ref<engine::GameObject> centerGet;
    engine::Ref<engine::Text> textToSetCoins;
    engine::Ref<engine::Animator> animator;

    engine::Transform* thisTransform = nullptr;
    bool onlyOnce = false;
    bool movedToPositionTransform = true;
    engine::Vector3 startPos, endPos, originalPos;
    float lerpTime = 0.35f;
    float currentLerpTime = 0;
    int currentAmount = 0;
    int endAmount = 0;
    bool HasStoppedAnimating = false;

    void onEnable() override;
    void lateUpdate() override;

    void showCoinsAndSaveCoins(int amount);
    void testLerpCoins(int amount) { showCoinsAndSaveCoins(amount); }
    void saveCoinsToPrefs(int amount);
    void setCoinsTextSimple();
    void updateCoinAmount();
    void lerpToPosition(int amount);

private:
    void lerpToPositionBack();
    void showNumber(int amount);
};

} // namespace paw
