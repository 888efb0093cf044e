#pragma once

#include "engine/physics/Collider2D.hpp"

namespace paw::engine {

// Scaled by the larger of its object's two scales.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    std::vector<ColliderShape2D> shapes() const override;

private:
    float radius_ = 0.5f;
};

} // namespace paw::engine
