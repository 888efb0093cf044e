#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Collider2D;
class Text;
} // namespace paw::engine

namespace paw {

// Zaru's coin collector, which a rewarded ad sends over the walk: it takes the pickups it meets
// until it has counted its share, then leaves and the offer comes back.
class autoPickCoins : public engine::Component {
public:
    static constexpr int maxCoinsReward = 53;

    int pickedCoins = 0;
    int maxCoinsToPick = 90;

    // ---- set in the scene ----
    engine::Ref<engine::Animator> collectorAnimator, zaruAnimator;
    engine::Ref<engine::GameObject> zaruHasLeft_NOFF;
    engine::Ref<engine::Text> zaruHasLeftText;
    engine::Ref<engine::GameObject> zaruAddWatch;

    void onEnable() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

private:
    void leave();
};

} // namespace paw
