#pragma once

#include "engine/objects/Component.hpp"

#include "engine/objects/Ref.hpp"
#include <string_view>

namespace paw::engine {
class Animator;
}

namespace paw {

// On the tooth brush: the foam lights up when the brush enters the mouth.
class startAnimatorsBubbles : public engine::Component {
public:
    static constexpr std::string_view mouthTag = "Mouth";

    // ---- set in the scene ----
    engine::Ref<engine::Animator> b1, b2;

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
