#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Camera;
class GameObject;
class Rigidbody2D;
} // namespace paw::engine

namespace paw {

// A plain drag for a small pet, and the space bar's test walk.
class PetLogicScript : public engine::Component {
public:
    static constexpr std::string_view petTag = "petitem";

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> moveThisObject;
    engine::Ref<engine::Rigidbody2D> rigidBody;
    engine::Ref<engine::Camera> cam;
    float OffsetY = 0;

    bool isBeingHeld = false;

    void update() override;
    void lateUpdate() override;
    void onMouseDown() override;
    void onMouseUp() override { isBeingHeld = false; }

protected:
    // Only this object follows the finger; the body stays.
    bool moveOnlyThis = false;
};

} // namespace paw
