/*
 * Turns a size into one four-point polygon centred on the offset.
 */
#include "engine/physics/BoxCollider2D.hpp"

namespace paw::engine {

void BoxCollider2D::setSize(Vector2 size) {
    size_ = size;
    shapeChanged();
}

std::vector<ColliderShape2D> BoxCollider2D::shapes() const {
    Vector2 h = size_ / 2, c = offset();
    // Counter-clockwise from the lower left for positive sizes: 2 by 1 gives x of ±1 and y of
    // ±0.5.
    return {
        {ColliderShape2D::Kind::Polygon,
         {c + Vector2{-h.x, -h.y}, c + Vector2{h.x, -h.y}, c + Vector2{h.x, h.y}, c + Vector2{-h.x, h.y}}}};
}

} // namespace paw::engine
