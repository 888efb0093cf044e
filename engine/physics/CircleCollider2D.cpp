/*
 * Gives the collider one circle centred on its offset; a new radius requests new fixtures through
 * shapeChanged.
 */
#include "engine/physics/CircleCollider2D.hpp"

namespace paw::engine {

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

std::vector<ColliderShape2D> CircleCollider2D::shapes() const {
    return {{ColliderShape2D::Kind::Circle, {offset()}, radius_}};
}

} // namespace paw::engine
