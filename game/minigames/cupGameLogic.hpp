#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"

namespace paw {

// The cup game.
class cupGameLogic : public engine::Component {
public:
    // The cup game asked for its interstitial.
    // TODO(minigames): not built yet
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool interstitialShowA = false;
    };
    static inline engine::StateField<&PerGame::interstitialShowA> interstitialShowA;
};

} // namespace paw
