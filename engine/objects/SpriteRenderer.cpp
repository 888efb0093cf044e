/*
 * Keeps each sprite in the world's renderer list from attachment to destruction, and finds the
 * object under a world point. The hit test filters that list by enabled state, event eligibility
 * and box, then ranks what is left with the key that also orders drawing.
 */
#include "engine/objects/SpriteRenderer.hpp"

#include "engine/objects/EventSystem.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"

#include <algorithm>
#include <tuple>

namespace paw::engine {

void SpriteRenderer::attached() {
    world().spriteRenderers.add(this);
}

SpriteRenderer::~SpriteRenderer() {
    world().spriteRenderers.remove(this);
}

Rect SpriteRenderer::bounds() const {
    Vector2 h = size_ / 2;
    const Vector3 corners[] = {{-h.x, -h.y}, {-h.x, h.y}, {h.x, h.y}, {h.x, -h.y}};
    // Rotation can make any corner the extreme one, so all four are transformed: a 2 by 1 sprite
    // turned by 90 degrees gives a box 1 wide and 2 high.
    Vector2 lo = transform().transformPoint(corners[0]).xy(), hi = lo;
    for (const Vector3& c : corners) {
        Vector2 p = transform().transformPoint(c).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

GameObject* SpriteRenderer::topmostAt(const World& world, Vector2 worldPoint) {
    GameObject* best = nullptr;
    std::tuple<int, float, size_t> bestKey;
    for (SpriteRenderer* s : world.spriteRenderers.items()) {
        GameObject& o = s->gameObject();
        if (!s->enabled() || !EventSystem::canReceive(o) || !s->bounds().contains(worldPoint)) continue;
        std::tuple key = s->drawKey();
        // Of two sprites on one object the one added first counts, as a walk of its components found it.
        if (!best || key > bestKey) best = &o, bestKey = key;
    }
    return best;
}

std::tuple<int, float, size_t> SpriteRenderer::drawKey() const {
    // Negating z lets the nearer sprite win.
    return {sortingOrder_, -transform().position().z, world().hierarchyOrder(gameObject())};
}

} // namespace paw::engine
