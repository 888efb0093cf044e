#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

// The breed facts window of the pet's level map: fact number n about the current breed, n being the
// memory node tapped last.
class factsLogic : public engine::Component {
public:
    static constexpr int tutorialOpenStep = 82;

    // Set in the scene.
    engine::Ref<engine::Text> titleText, factsText;
    int nodeClicked = 0;

    // Each opening reads the node, the language and the breed afresh.
    void onEnable() override;
};

} // namespace paw
