#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Switches an object off each time this one comes on.
class disableOnStart : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> disableBackground;

    void onEnable() override;
};

} // namespace paw
