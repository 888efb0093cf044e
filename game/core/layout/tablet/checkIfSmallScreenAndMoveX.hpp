#pragma once

#include "engine/objects/Ref.hpp"
#include "game/core/layout/screen/ScreenRatioComponent.hpp"

namespace paw::engine {
class Transform;
}

namespace paw {

// Moves an object to its place for an 800 px wide screen, or for a tablet.
class checkIfSmallScreenAndMoveX : public ScreenRatioComponent {
public:
    engine::Ref<engine::Transform> moveThisTransformX; // set in the scene
    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("moveThisTransformX", moveThisTransformX);
    }

    void start() override;
    void moveXsmallScreen();
    void moveXsquareScreen();
};

} // namespace paw
