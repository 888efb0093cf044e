/*
 * Splits an outline into convex polygons once, when it is set, and hands out offset copies of them
 * as shapes.
 */
#include "engine/physics/PolygonCollider2D.hpp"

#include "engine/physics/ConvexSplit.hpp"

#include <spdlog/spdlog.h>

namespace paw::engine {

void PolygonCollider2D::setPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    convex_ = splitConvex(points_, maxPolygonPoints);
    if (convex_.empty() && !points_.empty())
        spdlog::warn("PolygonCollider2D.setPoints: the outline of '{}' encloses nothing usable", name());
    // Comes after the split, because shapes() builds from convex_.
    shapeChanged();
}

std::vector<ColliderShape2D> PolygonCollider2D::shapes() const {
    std::vector<ColliderShape2D> out;
    for (const std::vector<Vector2>& polygon : convex_) {
        ColliderShape2D s{ColliderShape2D::Kind::Polygon, polygon};
        // The offset goes onto the copy, so convex_ stays unshifted between calls.
        for (Vector2& p : s.points)
            p += offset();
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace paw::engine
