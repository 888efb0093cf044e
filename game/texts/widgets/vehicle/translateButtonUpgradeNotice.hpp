#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

// The note that an upgrade is affordable, shown again with its animation at each enabling.
class translateButtonUpgradeNotice : public engine::Component {
public:
    engine::Ref<engine::Text> textSet;                   // set in the scene
    engine::Ref<engine::Animator> upgradeButtonAnimator; // set in the scene

    void onEnable() override;
};

} // namespace paw
