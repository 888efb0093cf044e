#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Sequence.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/CoinsInTheAir.hpp"

#include <array>

namespace paw::engine {
class Animator;
}

namespace paw {

// The tutorial's row of up to six stars under Zaru's bubble; each lit star sends coins to the
// coin counter. Children 0 to 5 are the slots, each slot's first child its lit star.
class starsController : public engine::Component {
public:
    static constexpr int slots = 6;

    engine::Ref<engine::Animator> animy;
    engine::Prefab coinFab;
    bool isPositioned = false;
    std::array<engine::Ref<engine::GameObject>, slots> starBackings;
    std::array<engine::Ref<engine::GameObject>, slots> stars;
    int activeStars = 0;
    int activatedStars = 0;
    bool destroy = false;
    float delayCoinsBetweenGen = 0.3f;
    float delayCoinsLerp = 0.25f;

    void awake() override;
    void onEnable() override;

    void setStarsModeTutorial(int activeStars, float scaleSize, engine::Vector3 position, bool dontPosition,
                              bool destroyOnEnd);
    void countUpStars(int coinsAmount);
    void setStarsParent(engine::Transform* parent);
    void forceShowHideStars(bool showHide);
    void delayedHide();
    void disableStarsObject() { gameObject().setActive(false); }
    void debugRepositionSet() { isPositioned = false; }
    engine::GameObject* getStar(int starNumber) const;
    void starsAway();

private:
    void enterRow();
    static engine::Sequence sendCoins(engine::Ref<engine::GameObject> star, int coinsAmount,
                                      engine::Prefab fab, float gap, float lerpDelay,
                                      CoinsInTheAir::Flight coins);
};

} // namespace paw
