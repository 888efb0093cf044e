#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw {

// A map node's box: it opens, and its choices pop out a moment later.
class BoxChoiceOutLogic : public engine::Component {
public:
    static constexpr float choicesDelay = 0.5f;

    // Set in the scene.
    engine::Ref<engine::Animator> choiceAnimy; // bool "open", trigger "restart"
    engine::Ref<engine::GameObject> choicePopOut;

    // Tapped again while open, the box only replays its opening.
    virtual void activateOverTime();
    void openNode() {}
};

} // namespace paw
