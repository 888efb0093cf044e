#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// An earlier camera: it keeps the offset it had from its target at the start.
class CameraController2 : public engine::Component {
public:
    engine::Ref<engine::GameObject> target; // set in the scene
    engine::Vector3 offset;

    void start() override;
    void lateUpdate() override;
};

} // namespace paw
