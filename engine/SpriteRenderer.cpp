/*
 * Finds the world rectangle a sprite covers and, with it, the object whose sprite lies on top at a
 * point.
 */
#include "engine/SpriteRenderer.hpp"

#include "engine/EventSystem.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"

#include <algorithm>
#include <tuple>

namespace paw::engine {

// The upright box around the four transformed corners: a 2 by 2 sprite turned by 45 degrees gives
// one about 2.83 wide and high, so a point in it may lie outside the sprite.
Rect SpriteRenderer::bounds() const {
    Vector2 h = size_ / 2;
    const Vector3 corners[] = {{-h.x, -h.y}, {-h.x, h.y}, {h.x, h.y}, {h.x, -h.y}};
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
    size_t order = 0;
    world.forEachObject([&](GameObject& o) {
        ++order;
        if (!EventSystem::canReceive(o)) return;
        for (SpriteRenderer* s : o.getComponents<SpriteRenderer>()) {
            if (!s->enabled() || !s->bounds().contains(worldPoint)) continue;
            // Compared left to right: higher sorting order, then smaller z, then the object
            // visited later.
            std::tuple key{s->sortingOrder(), -o.transform().position().z, order};
            if (!best || key > bestKey) best = &o, bestKey = key;
        }
    });
    return best;
}

} // namespace paw::engine
