#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/StateField.hpp"

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw {

class SecretsLogic;
class coinAnimateGetCoinsLogic;
class setCoinsAmountOnstart;

// The secrets map's buy window: a locked secret for coins.
class buySecretLogic : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<SecretsLogic> secretToUnlockS;
    engine::Ref<setCoinsAmountOnstart> setCoinsScript;
    engine::Ref<::paw::coinAnimateGetCoinsLogic> coinAnimateGetCoinsLogic;
    engine::Ref<engine::GameObject> nodeLogicGet, showSecretWindow;
    engine::Ref<engine::Animator> windowAnimy; // trigger "out"

    int priceOfSecret = 0;

    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        int selectedNode = 0; // the secret node tapped last
    };
    static inline engine::StateField<&PerGame::selectedNode> selectedNode;

    void buyOnClick();
};

} // namespace paw
