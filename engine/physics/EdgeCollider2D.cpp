/*
 * Hands over its points as one polyline, shifted by the offset on a copy so that points_ stays
 * unshifted.
 */
#include "engine/physics/EdgeCollider2D.hpp"

namespace paw::engine {

void EdgeCollider2D::setPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    shapeChanged();
}

std::vector<ColliderShape2D> EdgeCollider2D::shapes() const {
    ColliderShape2D line{ColliderShape2D::Kind::Polyline, points_};
    for (Vector2& p : line.points)
        p += offset();
    return {line};
}

} // namespace paw::engine
