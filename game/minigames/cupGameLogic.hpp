#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The cup game.
class cupGameLogic : public engine::Component {
public:
    // The cup game asked for its interstitial.
    // TODO(minigames): not built yet
    static inline bool interstitialShowA = false;
};

} // namespace paw
