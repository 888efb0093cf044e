#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class repeatSfx;

// Silences a repeating sound whenever this object is enabled.
class onAwakeCancelRepeatSfx : public engine::Component {
public:
    engine::Ref<paw::repeatSfx> repeatSfx; // set in the scene

    void onEnable() override;
};

} // namespace paw
