#include "game/minigames/cup/cupGamePickUpDisabler.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Collision2D.hpp"

namespace paw {

void cupGamePickUpDisabler::onCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject& item = collision.gameObject;
    if (!item.activeInHierarchy() || !item.compareTag(pickUpTag)) return;
    // Components cannot leave an object here, so they are switched off with it: the prize keeps
    // only its place under the barrel, which is what tells the game a crane item is waiting.
    for (const auto& component : item.components())
        if (component.get() != &item.transform()) component->setEnabled(false);
    item.setActive(false);
}

} // namespace paw
