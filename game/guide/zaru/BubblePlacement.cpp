#include "game/guide/zaru/BubblePlacement.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <vector>

namespace paw {

using engine::Rect;
using engine::Vector2;

namespace {
constexpr float ownerWeight = 10;

float cost(const Rect& bubble, const BubblePlacement::Obstacle& o) {
    const float hidden = BubblePlacement::shareUnder(o.rect, bubble);
    return o.weight * (hidden + (hidden > o.tolerated ? 1.f : 0.f));
}

Rect moved(const Rect& r, Vector2 by) {
    return {r.x + by.x, r.y + by.y, r.width, r.height};
}

struct Choice {
    Vector2 by;
    float cost = std::numeric_limits<float>::max();
};

// The candidate shift, pushed back onto the screen, that hides least; ties go to the earlier one.
template <typename Cost>
Choice least(const Rect& rect, const Rect& screen, std::span<const Vector2> shifts, Cost costAt) {
    Choice best;
    for (Vector2 by : shifts) {
        const Vector2 in = BubblePlacement::intoScreen(moved(rect, by), screen);
        by = {by.x + in.x, by.y + in.y};
        if (const float total = costAt(moved(rect, by)); total < best.cost) best = {by, total};
    }
    return best;
}

// Where the bubble's lower-left corner goes round the owl, as shifts of `bubble`: level with him on
// each side, at the corners, then along each side flush with one of his edges.
std::array<Vector2, 16> sides(const Rect& bubble, const Rect& owl) {
    const float right = owl.xMax() + BubblePlacement::gap, left = owl.x - BubblePlacement::gap - bubble.width;
    const float above = owl.yMax() + BubblePlacement::gap,
                below = owl.y - BubblePlacement::gap - bubble.height;
    const float midX = owl.center().x - bubble.width / 2, midY = owl.center().y - bubble.height / 2;
    const float top = owl.yMax() - bubble.height, bottom = owl.y, start = owl.x,
                end = owl.xMax() - bubble.width;
    std::array<Vector2, 16> shifts{{{right, midY},
                                    {left, midY},
                                    {midX, above},
                                    {midX, below},
                                    {right, above},
                                    {left, above},
                                    {right, below},
                                    {left, below},
                                    {right, top},
                                    {right, bottom},
                                    {left, top},
                                    {left, bottom},
                                    {start, above},
                                    {end, above},
                                    {start, below},
                                    {end, below}}};
    for (Vector2& by : shifts)
        by = {by.x - bubble.x, by.y - bubble.y};
    return shifts;
}

Choice bestSide(const Rect& bubble, const Rect& owl, const Rect& screen,
                std::span<const BubblePlacement::Obstacle> obstacles) {
    const std::array<Vector2, 16> shifts = sides(bubble, owl);
    // Pushed back onto the screen it may land on the owl itself, which is worse than any one thing hidden.
    return least(bubble, screen, shifts, [&](const Rect& at) {
        return cost(at, {owl, 0, ownerWeight}) + BubblePlacement::hides(at, obstacles);
    });
}
} // namespace

float BubblePlacement::shareUnder(const Rect& rect, const Rect& by) {
    const float area = rect.width * rect.height;
    const float w = std::min(rect.xMax(), by.xMax()) - std::max(rect.x, by.x);
    const float h = std::min(rect.yMax(), by.yMax()) - std::max(rect.y, by.y);
    return area > 0 && w > 0 && h > 0 ? w * h / area : 0;
}

float BubblePlacement::hides(const Rect& at, std::span<const Obstacle> obstacles) {
    float total = 0;
    for (const Obstacle& o : obstacles)
        total += cost(at, o);
    return total;
}

Vector2 BubblePlacement::intoScreen(const Rect& rect, const Rect& screen) {
    const auto axis = [](float low, float high, float min, float max) {
        // Too big to fit: keep its start on the screen.
        if (high - low > max - min) return min - low;
        return std::max(0.f, min - low) - std::max(0.f, high - max);
    };
    return {axis(rect.x, rect.xMax(), screen.x, screen.xMax()),
            axis(rect.y, rect.yMax(), screen.y, screen.yMax())};
}

Vector2 BubblePlacement::shift(const Rect& bubble, const Rect& owl, const Rect& screen,
                               std::span<const Obstacle> obstacles) {
    return bestSide(bubble, owl, screen, obstacles).by;
}

BubblePlacement::Places BubblePlacement::place(const Rect& owl, const Rect& bubble, const Rect& screen,
                                               std::span<const Obstacle> obstacles) {
    // His own place first (as it is, even partly off the screen), then the places round it by halves
    // of his size, up to three times it away, nearest first.
    constexpr int reach = 6;
    std::vector<Vector2> shifts;
    for (int k = 0; k <= 2 * reach; ++k)
        for (int i = -reach; i <= reach; ++i)
            for (int j = -reach; j <= reach; ++j)
                if (std::abs(i) + std::abs(j) == k)
                    shifts.push_back({owl.width * 0.5f * i, owl.height * 0.5f * j});
    // He may stand half off an edge: he is neither pressed nor read, and on a crowded screen the
    // edges are where room is left.
    const Rect stands{screen.x - owl.width / 2, screen.y - owl.height / 2, screen.width + owl.width,
                      screen.height + owl.height};
    Places best;
    float bestCost = std::numeric_limits<float>::max();
    for (size_t i = 0; i < shifts.size(); ++i) {
        Vector2 by = shifts[i];
        if (i > 0) {
            const Vector2 in = intoScreen(moved(owl, by), stands);
            by = {by.x + in.x, by.y + in.y};
        }
        const Rect at = moved(owl, by);
        const Choice side = bestSide(moved(bubble, by), at, screen, obstacles);
        const float total = hides(at, obstacles) + side.cost;
        if (total < bestCost) {
            bestCost = total;
            best = {by, side.by, total};
        }
        if (bestCost == 0) break;
    }
    return best;
}

} // namespace paw
