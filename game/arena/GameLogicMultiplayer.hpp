#pragma once

#include "engine/Component.hpp"

#include <cstdint>

namespace paw {

// The arena game's round logic.
class GameLogicMultiplayer : public engine::Component {
public:
    // TODO(arena): not built yet
    static inline GameLogicMultiplayer* instance = nullptr;
    // The creature's colour last chosen, 0xRRGGBBAA; 0 before any.
    // TODO(arena): not built yet
    std::uint32_t chosenColor = 0;
    // TODO(arena): not built yet
    void onColorChangeDo(std::uint32_t color) { chosenColor = color; }
};

} // namespace paw
