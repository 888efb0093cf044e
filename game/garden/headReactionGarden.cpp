/*
 * Passes a press on to the pet's reaction if the primary button went down this frame, the collider
 * under the pointer is the head, and reactions are currently allowed.
 */
#include "game/garden/headReactionGarden.hpp"

#include "engine/objects/World.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/garden/GardenPointer.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

namespace paw {

void headReactionGarden::onPointerDown(const engine::PointerEvent&) {
    if (!engine::World::current().input().getMouseButtonDown(0)) return;
    if (!gardenPointer::tagged(gardenPointer::hit(transform()), headTag) || !ReturnInfo::canReact) return;
    if (callVideoReaction) callVideoReaction->headReactionGarden();
}

} // namespace paw
