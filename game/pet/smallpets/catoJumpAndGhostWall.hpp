#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

class moveCato;

// The ghost wall: at the end of a care game the shown small pet jumps over it while it is off.
class catoJumpAndGhostWall : public engine::Component {
public:
    static constexpr float wallOffWithPet = 1.5f, wallOffAlone = 2;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> petsObjects;

    engine::Ref<moveCato> moveCatoScript;
    engine::Ref<engine::GameObject> activePet;

    void jumpAndGhostWall();
    void findCorrectActivePet() { jumpAndGhostWall(); }

    // The pet's facing and jump component: child 1, its child 0, and that one's child 0.
    static moveCato* moveCatoOf(engine::GameObject& pet);

private:
    void setWall(bool on);
};

} // namespace paw
