/*
 * Turns a small rock with a repeating torque and counts its hits with objects tagged "Player"
 * until it breaks. breakRock also serves RockMoveFab, so it takes any component and reads the
 * place and scale from that component's transform.
 */
#include "game/arena/RockMoveFabSmall.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

#include <cmath>

namespace paw {

namespace {
constexpr float kEffectScale = 4;
} // namespace

void breakRock(engine::Component& rock, const engine::Prefab& effect) {
    if (auto* look = rock.getComponentInChildren<engine::SpriteRenderer>()) look->setEnabled(false);
    if (effect) {
        engine::GameObject& fx = rock.world().instantiate(effect);
        // A rock of scale 0.5 gets an effect of scale 2.
        const float scale = kEffectScale * rock.transform().localScale().x;
        fx.transform().setPosition(rock.transform().position());
        fx.transform().setLocalScale({scale, scale, scale});
        fx.setActive(true);
    }
    rock.world().destroy(rock.gameObject());
}

void RockMoveFabSmall::start() {
    // The count starts at 1 and is tested after the increment, so the fifth bump makes it 6 and
    // breaks the rock.
    countBumps = 1;
    const float mass = rigidy ? rigidy->mass() : 0;
    // Mass 2 and scale 4 give 2 * 2 * 0.5 = 2, so a rockTorque of 1 makes each push 4.
    const float inertia = mass * std::sqrt(transform().localScale().x) * 0.5f;
    rockTorqueAdd = inertia * rockTorque * 2;
    invokeRepeating("rotateRockEveryTime", pushFrom, pushEvery, [this] {
        if (rigidy) rigidy->addTorque(rockTorqueAdd);
    });
}

void RockMoveFabSmall::onCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.gameObject.compareTag("Player")) return;
    if (++countBumps > breaksAfter) destroyRock();
}

void RockMoveFabSmall::destroyRock() {
    cancelInvoke();
    breakRock(*this, RockFx);
}

} // namespace paw
