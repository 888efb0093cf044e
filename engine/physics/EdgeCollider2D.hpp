#pragma once

#include "engine/physics/Collider2D.hpp"

namespace paw::engine {

// An open line through its points (terrain), solid from both sides and smooth over its corners.
// Lines hold no area: point queries never find them, and they give a body no mass.
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void setPoints(std::vector<Vector2> points);

protected:
    std::vector<ColliderShape2D> shapes() const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

} // namespace paw::engine
