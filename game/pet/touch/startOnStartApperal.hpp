#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

// Starts an animation a moment after the object first shows.
class startOnStartApperal : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::Animator> startThisAnimator;
    float delayTime = 0;

    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("startThisAnimator", startThisAnimator);
    }
    void start() override;
    void delayItCallStart();
};

} // namespace paw
