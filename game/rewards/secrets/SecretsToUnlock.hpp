#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

class nodeClickySet;

// The secrets map's title, and its nodes taking touches again a moment after the map opens.
class SecretsToUnlock : public engine::Component {
public:
    static constexpr float clickableDelay = 0.35f;

    // Set in the scene.
    engine::Ref<engine::Text> textTitleSecrets;
    engine::Ref<nodeClickySet> clickyScript;

    void start() override;
    void onEnable() override;
};

} // namespace paw
