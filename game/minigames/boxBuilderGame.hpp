#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Camera;
}

namespace paw {

// The crane game.
class boxBuilderGame : public engine::Component {
public:
    // TODO(minigames): not built yet
    int tries = 0;
    // TODO(minigames): not built yet
    bool started = false;
    // TODO(minigames): not built yet
    void setGameParameters(std::string_view /*gameId*/, int triesCount, int /*complexity*/,
                           engine::Camera* /*camera*/) {
        tries = triesCount;
    }
    // TODO(minigames): not built yet
    void onClickStartGame() { started = true; }
    // TODO(minigames): not built yet
    void hideWatchAdOnAdReward() {}
};

} // namespace paw
