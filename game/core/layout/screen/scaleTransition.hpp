#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class RectTransform;
}

namespace paw {

// A transition cover sized to the whole screen in pixels.
class scaleTransition : public engine::Component {
public:
    engine::Ref<engine::RectTransform> recty; // set in the scene
    void requiredReferences(engine::RequiredReferences& needs) const override { needs.need("recty", recty); }

    void start() override;
};

} // namespace paw
