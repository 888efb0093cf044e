#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The blur post-effect of a camera: the amount that the background logic drives. The window
// does not draw it yet; the value is kept for it.
class CameraBlur : public engine::Component {
public:
    float blurAmount = 0;
};

} // namespace paw
