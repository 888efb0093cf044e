#pragma once

#include "engine/physics/Collider2D.hpp"

namespace paw::engine {

// Any simple outline, either winding, concave or with many points: it is split into the convex
// polygons of at most 8 points that Box2D takes.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void setPoints(std::vector<Vector2> points);
    const std::vector<std::vector<Vector2>>& convexPolygons() const { return convex_; }

protected:
    std::vector<ColliderShape2D> shapes() const override;

private:
    std::vector<Vector2> points_;
    std::vector<std::vector<Vector2>> convex_;
};

} // namespace paw::engine
