#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Animator;
}

namespace paw {

// Fires a trigger whenever this object is enabled.
class onAwakeSetTrigerAnimator : public engine::Component {
public:
    engine::Ref<engine::Animator> getAnimator; // set in the scene
    std::string setString;                     // set in the scene

    void onEnable() override;
};

} // namespace paw
