#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// An object that removes itself a while after the scene starts it.
class destroyObjectDelay : public engine::Component {
public:
    float delayDestroy = 0; // set in the scene

    void start() override;
    void destroyObject();
};

} // namespace paw
