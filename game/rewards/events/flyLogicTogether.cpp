/*
 * Shows and hides the group of flies and reports the flies event as won. FliesOFF plays the
 * leaving animation and hides things in two delayed steps, which FliesON cancels when the flies
 * return early.
 */
#include "game/rewards/events/flyLogicTogether.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"

namespace paw {

namespace {
template <class Fn> void eachFly(engine::Transform& group, Fn fn) {
    for (engine::Transform* fly : group.children())
        fn(fly->gameObject());
}
} // namespace

void flyLogicTogether::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("thisTransform", thisTransform);
    needs.need("randomEventsLogicS", randomEventsLogicS);
}

void flyLogicTogether::FliesON() {
    // Without this, a hide still pending from FliesOFF would remove the flies up to half a second
    // after they came back.
    cancelInvoke();
    gameObject().setActive(true);
    eachFly(*thisTransform, [](engine::GameObject& fly) { fly.setActive(true); });
}

// The flies go after 0.3 seconds, once the animation has had its time, and the group follows at
// 0.5. A fly without an animator is simply hidden.
void flyLogicTogether::FliesOFF() {
    eachFly(*thisTransform, [](engine::GameObject& fly) {
        if (auto* animator = fly.getComponent<engine::Animator>()) animator->setTrigger("out");
    });
    invoke("hideFlies", flyHideAfter,
           [this] { eachFly(*thisTransform, [](engine::GameObject& fly) { fly.setActive(false); }); });
    invoke("hideGroup", groupHideAfter, [this] { gameObject().setActive(false); });
}

void flyLogicTogether::gameDone() {
    randomEventsLogicS->onRandomEventWinFail(fliesEvent, 0, true);
}

} // namespace paw
