#include "game/core/behaviours/animation/playback/randomSortingOrder.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"

namespace paw {

namespace {
// The sprites sit three levels down: child 0 or 1, its child 0, that one's child 7.
engine::SpriteRenderer* spriteAt(const engine::Transform& root, size_t first) {
    engine::Transform* t = root.getChild(first);
    t = t ? t->getChild(0) : nullptr;
    t = t ? t->getChild(7) : nullptr;
    return t ? t->getComponent<engine::SpriteRenderer>() : nullptr;
}
} // namespace

void randomSortingOrder::onStateEnter(engine::Animator& animator) {
    for (size_t first : {size_t{0}, size_t{1}})
        if (engine::SpriteRenderer* sprite = spriteAt(animator.transform(), first))
            sprite->setSortingOrder(engine::Random::range(-1, 2));
}

} // namespace paw
