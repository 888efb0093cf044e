#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Camera;
class GameObject;
} // namespace paw::engine

namespace paw {

// The room's toys move in the world, where the pet's colliders are, but show on a screen canvas
// in front of the pet video: the picture takes this object's place, turn, size and visibility, and
// the sprite the object names, if any.
class toyPicture : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> picture;
    engine::Ref<engine::Camera> cam;
    engine::Vector2 size; // in this object's own units
    // The picture also hides while the object's sprite is switched off (a tick not found yet).
    bool followsSprite = false;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void lateUpdate() override;
};

} // namespace paw
