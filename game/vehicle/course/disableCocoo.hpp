#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// A zone ahead of a cuckoo: the vehicle entering it, while armed, clears the cuckoo's way.
class disableCocoo : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> DisableThis;
    engine::Ref<engine::GameObject> DisableColiderForEnable;
    engine::Ref<engine::GameObject> animaly;
    bool doIt = true;

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
