#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw {

// Takes a prize wheel's window away: after the stop only the window, from the close button its
// parent as well.
class closePrize : public engine::Component {
public:
    static constexpr float disableDelay = 0.55f;

    bool isGame = false;
    engine::Ref<engine::Animator> PrizeGame;
    engine::Ref<engine::GameObject> MainParent;
    bool isGameA = false;

    void onEnable() override { isGameA = isGame; }

    void StopPrizeGame();
    void StopPrizeGameCallOnClick();
    void disablePrize();
};

} // namespace paw
