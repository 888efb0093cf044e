#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class BoxCollider2D;
class GameObject;
} // namespace paw::engine

namespace paw {

class activateBreedTouch;

// The pet's body as a room's play area sees it: the play area lies in another part of the world,
// seen by its own camera, so what falls there would never meet the rig's colliders. This trigger
// stands each physics step where the breed's body collider on the rig shows on the screen, at its
// size. It is live while `liveWith` shows, not with the rig's zones: those are off while the pet
// waits at the bowl, and its body still stands in the way of what is poured.
class PlayAreaBody : public engine::Component {
public:
    engine::Ref<activateBreedTouch> activateBreedTouchS;
    engine::Ref<engine::BoxCollider2D> area;
    engine::Ref<engine::GameObject> liveWith;
    // Where the pet's world origin lies in the play area, and play-area units per pet-world unit.
    engine::Vector2 petOrigin;
    float playPerPetUnit = 1;

    void onEnable() override { follow(); }
    void fixedUpdate() override { follow(); }

private:
    void follow();
};

} // namespace paw
