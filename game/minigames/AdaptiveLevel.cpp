/*
 * Rates a won round by its pace: with a divider of 30, 60 seconds for 20 items is 3 each, level
 * 10.
 */
#include "game/minigames/AdaptiveLevel.hpp"

#include "engine/math/Mathf.hpp"

#include <algorithm>

namespace paw {

namespace {
constexpr float kOneFrame = 1.0f / 60;
} // namespace

int measuredLevel(float divider, float seconds, int items) {
    // Zero items count as one, which keeps the division defined.
    const int counted = std::max(items, 1);
    const float perItem = std::max(seconds / static_cast<float>(counted), kOneFrame);
    return engine::Mathf::roundToInt(divider / perItem);
}

} // namespace paw
