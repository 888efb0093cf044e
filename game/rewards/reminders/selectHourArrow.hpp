#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class selectHourLerp;

// On a schedule arrow: holding it repeats the step, lifting (or losing) the finger stops it.
class selectHourArrow : public engine::Component {
public:
    engine::Ref<selectHourLerp> selector;
    bool later = false;

    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;
    void onPointerCancel(const engine::PointerEvent&) override;
};

} // namespace paw
