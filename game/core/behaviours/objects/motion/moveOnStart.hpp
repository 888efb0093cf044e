#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Puts its object at a local position when the scene starts.
class moveOnStart : public engine::Component {
public:
    float X = 0; // set in the scene
    float Y = 0;
    float Z = 0;

    void start() override;
};

} // namespace paw
