#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"

#include <string_view>

namespace paw::engine {
class GameObject;
}

namespace paw {

// The cup game.
class cupGameLogic : public engine::Component {
public:
    static constexpr std::string_view objectName = "GameLogic";
    // The cup game asked for its interstitial.
    // TODO(minigames): not built yet
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool interstitialShowA = false;
    };
    static inline engine::StateField<&PerGame::interstitialShowA> interstitialShowA;

    // TODO(minigames): not built yet
    void dropCoinsFromCrainIntoBarrel(int /*coins*/) {}
    // TODO(minigames): not built yet
    void dropItemFromCrainIntoBarrel(engine::GameObject* /*item*/) {}
    // TODO(minigames): not built yet
    void stopCraneGame() {}
};

} // namespace paw
