#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
class Text;
} // namespace paw::engine

namespace paw {

// Shows the picture of the current breed, and the shine behind it a moment later.
class setActiveDog : public engine::Component {
public:
    static constexpr float shineAfter = 0.85f;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> ShibaInu, BorderCollie;
    engine::Ref<engine::GameObject> shineRays;
    engine::Ref<engine::Text> breedChoice; // not read

    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("shineRays", shineRays);
    }
    void start() override;
};

} // namespace paw
