/*
 * Ends a rock in two stages: the sprite goes and the dust starts at once, then a timer on the rock
 * itself takes its outline away.
 */
#include "game/vehicle/course/RockHit.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace paw {

namespace {
constexpr float kClearAfter = 0.2f;
} // namespace

void rockHit(engine::Component& rock, const engine::Ref<engine::GameObject>& dust, bool stop) {
    if (auto* sprite = rock.getComponent<engine::SpriteRenderer>()) sprite->setEnabled(false);
    if (dust) {
        dust->setActive(true);
        if (auto* animator = dust->getComponent<engine::Animator>()) animator->setTrigger("fade");
    }
    // Until this fires the unseen rock keeps its outline and speed. The lambda outlives this call,
    // so `stop` is copied, while the rock is held by reference and has to exist still.
    rock.invoke("clear", kClearAfter, [&rock, stop] {
        if (auto* body = rock.getComponent<engine::Rigidbody2D>(); body && stop) body->setVelocity({0, 0});
        if (auto* outline = rock.getComponent<engine::PolygonCollider2D>()) outline->setEnabled(false);
    });
}

} // namespace paw
