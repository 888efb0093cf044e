#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Keeps another object switched on exactly while this one is.
class onDisableDisablePuzz : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> objectA;

    void onEnable() override;
    void onDisable() override;
};

} // namespace paw
