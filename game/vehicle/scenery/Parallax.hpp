#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// A background layer that follows the camera by `parallaxEffect` (0 stays with the world, 1 with the
// camera) and jumps one sprite width ahead or back as the camera passes it, so its tiles never end.
class Parallax : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> cam;
    float parallaxEffect = 0;

    float startpos = 0;
    float length = 0;

    void start() override;
    void lateUpdate() override;
};

} // namespace paw
