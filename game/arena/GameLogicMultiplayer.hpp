#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"

#include <cstdint>
#include <string>
#include <utility>

namespace paw {

// The arena game's round logic.
class GameLogicMultiplayer : public engine::Component {
public:
    // TODO(arena): not built yet
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        GameLogicMultiplayer* instance = nullptr;
    };
    static inline engine::StateField<&PerGame::instance> instance;
    // The creature's colour last chosen, 0xRRGGBBAA; 0 before any.
    // TODO(arena): not built yet
    std::uint32_t chosenColor = 0;
    // TODO(arena): not built yet
    void onColorChangeDo(std::uint32_t color) { chosenColor = color; }
    // The player's name in the arena, as the name box confirmed it.
    // TODO(arena): not built yet
    std::string playerName;
    // TODO(arena): not built yet
    void changePlayerName(std::string name) { playerName = std::move(name); }
    // The ad reward last handed over, 0 before any.
    // TODO(arena): not built yet
    int adsReward = 0;
    // TODO(arena): not built yet
    void onAdsReward(int reward) { adsReward = reward; }
};

} // namespace paw
