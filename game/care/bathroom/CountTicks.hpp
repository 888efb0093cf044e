#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw {

// On the basket: every tick that lands bounces it again.
class CountTicks : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::Animator> basketO;
    engine::Ref<engine::GameObject> tickTool, Bomb;
    int countTicks = 0;

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
