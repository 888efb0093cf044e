/*
 * Switches touch reception on the container's direct children that carry an Image; deeper
 * descendants stay as they are, and without a container nothing happens.
 */
#include "game/rewards/secrets/nodeClickySet.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/Transform.hpp"

namespace paw {

void nodeClickySet::setClickable(bool on) {
    if (!nodes) return;
    for (size_t i = 0; i < nodes->childCount(); ++i)
        if (auto* image = nodes->getChild(i)->gameObject().getComponent<engine::Image>())
            image->setRaycastTarget(on);
}

} // namespace paw
