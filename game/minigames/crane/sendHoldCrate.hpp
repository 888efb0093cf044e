#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Rigidbody2D;
}

namespace paw {

class crateFab;

// The grab zone between the fingers: the first spawn that enters is the one held.
class sendHoldCrate : public engine::Component {
public:
    bool hasCrate = false;
    engine::Ref<engine::Rigidbody2D> crateRigidbody;
    engine::Ref<crateFab> crateFabsS;
    std::string currentObjectHoldName;

    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

    // A held crate destroyed in the zone (by the sink, a new game) is no longer held.
    bool hasCrateGet() const { return hasCrate && crateFabsS; }
    crateFab* crateFabGet() const { return crateFabsS.get(); }
    engine::Rigidbody2D* crateRigidbodyGet() const { return crateRigidbody.get(); }
    engine::GameObject* crateObjectGet() const;
    bool crateFabExists() const { return crateFabsS.get() != nullptr; }
    bool crateObjectExists() const { return crateObjectGet() != nullptr; }
};

} // namespace paw
