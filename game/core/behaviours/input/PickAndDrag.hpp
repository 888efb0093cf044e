#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Collider2D;
class Transform;
} // namespace paw::engine

namespace paw {

// An object picked up by a press that finds a collider with its tag, and dragged under the finger
// until the release. Every third accepted press switches the collider off for 2 s, so a tap in
// that time does not reach it.
class PickAndDrag : public engine::Component {
public:
    int countClick = 0;
    std::string tagObject;                        // set in the scene
    engine::Ref<engine::Transform> moveThisTrans; // set in the scene
    engine::Ref<engine::Collider2D> boxColider;   // set in the scene
    bool moveObject = false;                      // being dragged

    void lateUpdate() override;
    void enableBackColider();

protected:
    // Starts the drag when the hit has the tag; false when it has not.
    bool acceptPress(const engine::Collider2D* hit);
};

} // namespace paw
