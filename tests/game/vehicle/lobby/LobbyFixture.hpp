#pragma once

#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"

#include <functional>
#include <string>

namespace paw::test {

// A returning player who opens the vehicle lobby from the home, the stores set first by `prepare`.
struct LobbyFixture : StartupFixture {
    void openLobby(const std::function<void()>& prepare = {}) {
        reachHome();
        if (prepare) prepare();
        manager().goToScene(static_cast<int>(GameManager::sceneName::SkateGameLobby));
        landIn(sceneNames::WalkGameLobby);
    }
    ReturnInfo& info() { return *ReturnInfo::Instance(); }
    void setCoins(int coins) { ReturnInfo::E3saveInt(keys::coins, coins); }
    // The hand shown and standing on the object (in its canvas' units, after its flight).
    bool handOn(std::string_view target) {
        game.advance(1.5);
        engine::GameObject& hand = lerpingGlobal::Instance()->handHelperGet();
        const engine::Vector3 at = game.find(target)->transform().position();
        return hand.activeInHierarchy() && (hand.transform().position() - at).magnitude() < 2;
    }
    // Chooses the level and waits until the vehicle screen has taken over.
    void chooseLevel(int level) {
        ASSERT_TRUE(game.tap("Level" + std::to_string(level)));
        game.advance(1.5);
    }
};

} // namespace paw::test
