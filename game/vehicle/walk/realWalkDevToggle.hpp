#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "game/vehicle/RealWalkLogic.hpp"

namespace paw {

// The makers' toggle on the real walk screen: opens the panel of detector values, and closing it
// hands them to the walk.
class realWalkDevToggle : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> panel;
    engine::Ref<RealWalkLogic> realWalk;

    RealWalkLogic::DevValues values;

    void onClick();
};

} // namespace paw
