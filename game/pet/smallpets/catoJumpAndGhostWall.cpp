/*
 * Lets the shown small pet jump past a wall by switching the wall's collider off for a moment.
 * jumpAndGhostWall picks the pet, drops the wall, starts the jump and sets a timer that restores
 * both the wall and the pet's walking.
 */
#include "game/pet/smallpets/catoJumpAndGhostWall.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/pet/smallpets/moveCato.hpp"

namespace paw {

moveCato* catoJumpAndGhostWall::moveCatoOf(engine::GameObject& pet) {
    engine::Transform* t = pet.transform().getChild(1);
    t = t ? t->getChild(0) : nullptr;
    t = t ? t->getChild(0) : nullptr;
    return t ? t->getComponent<moveCato>() : nullptr;
}

void catoJumpAndGhostWall::setWall(bool on) {
    if (auto* wall = getComponent<engine::BoxCollider2D>()) wall->setEnabled(on);
}

// The last child is never a pet. With no pet shown the wall still blinks off, as with no pets.
void catoJumpAndGhostWall::jumpAndGhostWall() {
    activePet = nullptr;
    if (petsObjects) {
        const engine::Transform& pets = petsObjects->transform();
        // Written as i + 1 so that a parent without children does not wrap the unsigned count.
        // There is no break, so with several pets shown the last of them is taken.
        for (size_t i = 0; i + 1 < pets.childCount(); ++i)
            if (pets.getChild(i)->gameObject().activeSelf()) activePet = &pets.getChild(i)->gameObject();
    }
    moveCato* pet =
        petsObjects && petsObjects->activeInHierarchy() && activePet ? moveCatoOf(*activePet) : nullptr;
    setWall(false);
    if (!pet) {
        invoke("enableBackWall2", wallOffAlone, [this] { setWall(true); });
        return;
    }
    moveCatoScript = pet;
    pet->jumpHigh();
    invoke("enableBackWall", wallOffWithPet, [this] {
        setWall(true);
        if (moveCatoScript) moveCatoScript->restartPetWalksOnMainLoopFromGhost();
    });
}

} // namespace paw
