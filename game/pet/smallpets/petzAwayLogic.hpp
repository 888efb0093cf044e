#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

// On a bowl: a small pet running into it knocks it.
class petzAwayLogic : public engine::Component {
public:
    static constexpr std::string_view petTag = "petitem";

    engine::Ref<engine::Animator> getAnimatorBowl; // set in the scene

    void onTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace paw
