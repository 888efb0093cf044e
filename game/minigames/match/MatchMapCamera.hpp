#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/DragHandler.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Camera;
}

namespace paw {

// The player drags the map up and down under its camera, between its first and last level, while
// the map's switch lets them.
class MatchMapCamera : public engine::Component, public engine::DragHandler {
public:
    // ---- set in the scene ----
    engine::Ref<engine::Camera> mapCamera;
    float lowest = 0, highest = 0;

    void onBeginDrag(const engine::PointerEvent& event) override { last_ = event.position.y; }
    void onDrag(const engine::PointerEvent& event) override;

private:
    float last_ = 0;
};

} // namespace paw
