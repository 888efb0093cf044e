#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// The pointing hand at the walk-invitations button, until the player accepted an invitation.
class showClickOnSocial : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> handHelper;

    static constexpr float repeatAfter = 2;

    void onEnable() override;
    void repeatShow();
};

} // namespace paw
