#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class AgeSetCodeLerp;

// On a picker arrow: holding it repeats the step, lifting (or losing) the finger stops it.
class AgeArrowHold : public engine::Component {
public:
    engine::Ref<AgeSetCodeLerp> picker;
    bool stepsUp = false;

    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;
    void onPointerCancel(const engine::PointerEvent&) override;
};

} // namespace paw
