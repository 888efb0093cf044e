#pragma once

#include "engine/math/Math.hpp"

#include <cstdint>

namespace paw::shop {

// A catalogue colour (red in the lowest byte, then green, blue, alpha) as a drawing colour.
inline engine::Color tintOf(std::uint32_t c) {
    auto channel = [c](int shift) { return static_cast<float>((c >> shift) & 0xFFu) / 255.0f; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

} // namespace paw::shop
