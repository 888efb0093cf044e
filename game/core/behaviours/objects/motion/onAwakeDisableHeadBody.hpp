#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Transform;
}

namespace paw {

// Moves an object to its place a moment after the scene starts.
class onAwakeDisableHeadBody : public engine::Component {
public:
    engine::Ref<engine::Transform> moveThisTransformX; // set in the scene

    void start() override;
    void moveXsmallScreen();
};

} // namespace paw
