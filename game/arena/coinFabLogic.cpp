/*
 * Ends a picked-up coin or orb: the picture is hidden, the matching effect is shown and the object
 * is destroyed, even when no effect applies.
 */
#include "game/arena/coinFabLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/effects/lerpingGlobal.hpp"

#include <algorithm>

namespace paw {

void coinFabLogic::onCoinXpPickup(bool isHumanPlayer, int xpAmount) {
    if (auto* look = getComponent<engine::SpriteRenderer>()) look->setEnabled(false);
    const engine::Vector3 at = transform().position();
    const float scale = transform().localScale().x;
    if (!isXp && CoinFX) {
        engine::GameObject& sparkle = world().instantiate(CoinFX);
        sparkle.transform().setPosition(at);
        sparkle.transform().setLocalScale({scale, scale, scale});
        sparkle.setActive(true);
    } else if (isXp && isHumanPlayer) {
        // The popup sits above the orb by its scale plus the lift. A scale of 0.2 would give 0.7,
        // so the popup size is raised to 1.
        if (lerpingGlobal* effects = lerpingGlobal::Instance())
            effects->showSmallXp(xpAmount, {at.x, at.y + scale + xpPopupLift, 0},
                                 std::max(scale * xpPopupScale, 1.0f), true, "", false, false);
    }
    world().destroy(gameObject());
}

} // namespace paw
