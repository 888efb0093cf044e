#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A layer moved against the camera's travel by its factor.
class paralaxdve : public engine::Component {
public:
    float parallaxFactor = 0; // set in the scene

    // `delta`: how far the camera moved along x.
    void Move(float delta);
};

} // namespace paw
