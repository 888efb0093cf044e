#pragma once

#include "engine/objects/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace paw::test {

// A UI object's bottom-left and top-right corners in world space.
inline std::pair<engine::Vector3, engine::Vector3> worldBounds(const engine::GameObject& o) {
    engine::Vector3 c[4];
    o.getComponent<engine::RectTransform>()->worldCorners(c);
    return {c[0], c[2]};
}

// The two UI objects' rectangles share some area.
inline bool overlaps(const engine::GameObject& a, const engine::GameObject& b) {
    const auto [aLow, aHigh] = worldBounds(a);
    const auto [bLow, bHigh] = worldBounds(b);
    return aLow.x < bHigh.x && bLow.x < aHigh.x && aLow.y < bHigh.y && bLow.y < aHigh.y;
}

// `shown` lies within the screen's canvas and wholly above `below`.
inline void expectOnScreenAbove(const engine::GameObject& shown, const engine::GameObject& screen,
                                const engine::GameObject& below) {
    const auto [low, high] = worldBounds(shown);
    const auto [screenLow, screenHigh] = worldBounds(screen);
    EXPECT_GE(low.x, screenLow.x);
    EXPECT_LE(high.x, screenHigh.x);
    EXPECT_LE(high.y, screenHigh.y);
    EXPECT_GE(low.y, worldBounds(below).second.y) << "above " << below.name();
}

} // namespace paw::test
