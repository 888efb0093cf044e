#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Hides another object together with this one.
class disableOnDisable : public engine::Component {
public:
    engine::Ref<engine::GameObject> disableThisObject; // set in the scene

    void onDisable() override;
};

} // namespace paw
