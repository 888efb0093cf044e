#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Camera;
class Transform;
} // namespace paw::engine

namespace paw {

class snailMoveLogic;

// The snail's touch and its landing in the basket.
class snailOnTouch : public engine::Component {
public:
    static constexpr const char* rockTag = "Rock";
    static constexpr const char* basketTag = "leafy";

    // ---- set in the scene ----
    engine::Ref<engine::Transform> pickedSnailsTrans;
    engine::Ref<snailMoveLogic> snailMoveS;
    engine::Ref<engine::Camera> cam;

    bool isBeingHeld = false;
    bool hasBeendDropped = false;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
