#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Hides its own object a while after the call.
class scriptDisableObjectCall : public engine::Component {
public:
    float delay = 0; // set in the scene

    void disableObjectWithDelay();
    void disableObject() { gameObject().setActive(false); }
};

} // namespace paw
