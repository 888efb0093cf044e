#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/physics/Collider2D.hpp"

namespace paw {

// A zone ahead of a creature: the vehicle entering it, while armed, sends the creature off.
template <class Creature> class ArmedTrigger : public engine::Component {
public:
    engine::Ref<Creature> scriptCall; // set in the scene
    bool doIt = true;                 // armed, set in the scene

    void onTriggerEnter2D(engine::Collider2D& other) override {
        if (!doIt || !other.gameObject().compareTag("Player")) return;
        doIt = false;
        if (scriptCall) scriptCall->callThis();
    }
};

} // namespace paw
