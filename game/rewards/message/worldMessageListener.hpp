#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

// Shows the envelope 3 s after the cloud hub stored a newer world message; stops listening after
// the hub's first report.
class worldMessageListener : public engine::Component {
public:
    static constexpr float envelopeDelay = 3.0f;
    engine::Ref<engine::GameObject> envelopeShow;

    void lateUpdate() override;
};

} // namespace paw
