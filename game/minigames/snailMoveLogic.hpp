#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class BoxCollider2D;
class Camera;
class Rigidbody2D;
} // namespace paw::engine

namespace paw {

class SnailsLogic;

// A snail of the snail game: it crawls on its ground line, follows the finger while held, falls
// back onto its line when let go, and counts once when it lands in the basket after a touch.
class snailMoveLogic : public engine::Component {
public:
    static constexpr int crawls = 5;
    static constexpr int firstMoveLeast = 4, firstMoveMost = 9, nextMoveLeast = 7, nextMoveMost = 13;
    static constexpr float lineAfter = 0.3f, dropSpin = 5;
    static constexpr engine::Vector2 droppedSize{50, 50};

    // ---- set in the scene ----
    engine::Ref<SnailsLogic> snailsLogicS;
    engine::Ref<engine::Rigidbody2D> rigidy;
    engine::Ref<engine::BoxCollider2D> boxyC;
    engine::Ref<engine::Animator> animy;     // the crawl: triggers "1" to "5"
    engine::Ref<engine::Animator> ThisAnimy; // the look: triggers "small", "gone"
    engine::Ref<engine::Camera> cam;

    bool isBeingHeld = false;
    engine::Vector2 mousePos;
    float yPosition = 0; // the ground line, a local height
    bool ChangedY = false;
    bool once = false;
    bool hasBeenTouched = false;
    bool countOnce = false;
    bool droppedOnce = false;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void lateUpdate() override;

    void MoveIt();
    void onTouchDown();
    void onTouchUp();
    void dropSnail();
    void cancelEverything();

private:
    void crawlAnyWay();
    void snapBack();
};

} // namespace paw
