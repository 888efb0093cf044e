#pragma once

#include "engine/math/Math.hpp"
#include "game/core/hub/ReturnInfo.hpp"

namespace paw {

// An item's colour as the catalogue keeps it (red, green, blue, alpha bytes) for a sprite.
inline engine::Color colorOf(ReturnInfo::Color32 rgba) {
    auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace paw
