#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// An overlay of the map: while it is open level taps are ignored and the map's rewards hidden.
class matchyLevelsClicky : public engine::Component {
public:
    engine::Ref<engine::GameObject> reward1;
    engine::Ref<engine::GameObject> reward2;

    void onEnable() override { block(true); }
    void onDisable() override { block(false); }

private:
    void block(bool on);
};

} // namespace paw
