#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// An earlier piece: looks to its right each physics step; the floor there shows `levels2`, a
// vehicle hides it.
class raycastCheckIfHitMatch : public engine::Component {
public:
    engine::Ref<engine::GameObject> levels2; // set in the scene

    void fixedUpdate() override;
};

} // namespace paw
