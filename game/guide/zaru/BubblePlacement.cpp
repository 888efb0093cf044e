#include "game/guide/zaru/BubblePlacement.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace paw {

using engine::Rect;
using engine::Vector2;

namespace {
constexpr float ownerWeight = 10;

float overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.xMax(), b.xMax()) - std::max(a.x, b.x);
    const float h = std::min(a.yMax(), b.yMax()) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

float cost(const Rect& bubble, const BubblePlacement::Obstacle& o) {
    const float area = o.rect.width * o.rect.height;
    if (area <= 0) return 0;
    const float hidden = overlap(bubble, o.rect) / area;
    return o.weight * (hidden + (hidden > o.tolerated ? 1.f : 0.f));
}

Rect moved(const Rect& r, Vector2 by) {
    return {r.x + by.x, r.y + by.y, r.width, r.height};
}
} // namespace

Vector2 BubblePlacement::intoScreen(const Rect& rect, const Rect& screen) {
    const auto axis = [](float low, float high, float min, float max) {
        // Too big to fit: keep its start on the screen.
        if (high - low > max - min) return min - low;
        return std::max(0.f, min - low) - std::max(0.f, high - max);
    };
    return {axis(rect.x, rect.xMax(), screen.x, screen.xMax()), axis(rect.y, rect.yMax(), screen.y, screen.yMax())};
}

Vector2 BubblePlacement::shift(const Rect& bubble, const Rect& owl, const Rect& screen,
                               std::span<const Obstacle> obstacles) {
    // Where the bubble's lower-left corner goes on each side of the owl.
    const float right = owl.xMax() + gap, left = owl.x - gap - bubble.width;
    const float above = owl.yMax() + gap, below = owl.y - gap - bubble.height;
    const float midX = owl.center().x - bubble.width / 2, midY = owl.center().y - bubble.height / 2;
    const std::array<Vector2, 8> corners{{{right, midY},
                                          {left, midY},
                                          {midX, above},
                                          {midX, below},
                                          {right, above},
                                          {left, above},
                                          {right, below},
                                          {left, below}}};
    Vector2 best{};
    float bestCost = std::numeric_limits<float>::max();
    for (const Vector2 corner : corners) {
        Vector2 by{corner.x - bubble.x, corner.y - bubble.y};
        const Vector2 in = intoScreen(moved(bubble, by), screen);
        by = {by.x + in.x, by.y + in.y};
        const Rect at = moved(bubble, by);
        // Pushed back onto the screen it may land on the owl itself, which is worse than any one thing hidden.
        float total = cost(at, {owl, 0, ownerWeight});
        for (const Obstacle& o : obstacles)
            total += cost(at, o);
        if (total < bestCost) {
            bestCost = total;
            best = by;
        }
    }
    return best;
}

} // namespace paw
