#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Waits for the referral link being built and shows its window once: success or failure.
class dynamicLinkListener : public engine::Component {
public:
    engine::Ref<engine::GameObject> onSuccess; // set in the scene
    engine::Ref<engine::GameObject> onFailed;  // set in the scene

    void lateUpdate() override;
};

} // namespace paw
