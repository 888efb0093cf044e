#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class RectTransform;
} // namespace paw::engine

namespace paw {

// A hand tool of the garden (the shovel or the net): comes in at the side, follows the finger while
// held and leaves 2 s after it is let go, unless grabbed again. The shovel harvests the flowers it
// passes over.
class simpleMoveItem : public engine::Component {
public:
    static constexpr float leaveSeconds = 2;

    bool isShowel = false;
    bool isNet = false;
    std::string tagObject; // the tag of the collider that grabs the tool, set in the scene
    engine::Ref<engine::RectTransform> moveThisTrans;
    bool moveObject = false;
    engine::Ref<engine::Animator> animator;

    void onEnable() override;
    void lateUpdate() override;
    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void disableItem();
};

} // namespace paw
