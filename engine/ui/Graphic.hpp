#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"

namespace paw::engine {

// Something a canvas draws in its object's rectangle. A raycast target takes the pointer events
// over that rectangle, and hides what lies below it.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

protected:
    Graphic() = default;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

} // namespace paw::engine
