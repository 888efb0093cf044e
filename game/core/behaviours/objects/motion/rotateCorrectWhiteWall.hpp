#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Transform;
}

namespace paw {

// Keeps its object at an offset from another transform, at its own depth.
class rotateCorrectWhiteWall : public engine::Component {
public:
    float OffsetX = 0;                             // set in the scene
    float OffsetY = 0;                             // set in the scene
    engine::Ref<engine::Transform> Null1getRotate; // set in the scene: the followed transform
    engine::Vector3 currentPosition;

    void lateUpdate() override;
};

} // namespace paw
