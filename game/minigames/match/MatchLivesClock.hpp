#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

class InitScript;

// The lives shop's countdown to the next life, read afresh every frame while the shop is open.
class MatchLivesClock : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<InitScript> init;
    engine::Ref<engine::Text> text;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void update() override;
};

} // namespace paw
