#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw {

class DogPlayLogic;
class bodyReaction;

// A press on the pet's head collider: the head reaction at once, and every third tap the idea bulb.
class headReactionS : public engine::Component {
public:
    static constexpr int tapsForBulb = 2;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> bulbLight;
    engine::Ref<DogPlayLogic> callVideoReaction;
    engine::Ref<engine::Animator> animyHead;
    engine::Ref<bodyReaction> bodyReactionS;

    int tapCount = 0;

    void onMouseDown() override;

private:
    void showBulb();
};

} // namespace paw
