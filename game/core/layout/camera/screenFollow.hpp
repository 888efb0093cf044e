#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Shows a body of the physics world on an overlay canvas: the UI look keeps to the body's point on
// the screen and to its turn, since overlays are drawn over the world.
class screenFollow : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;

    void lateUpdate() override;
};

} // namespace paw
