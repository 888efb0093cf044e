#pragma once

#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace paw {

// Hides another object together with this one.
class disableOnDisable : public engine::Component {
public:
    engine::Ref<engine::GameObject> disableThisObject; // set in the scene

    void onDisable() override;
};

} // namespace paw
