/*
 * A rectangle centred on the collider's offset, one unit wide and high until setSize changes it.
 */
#pragma once

#include "engine/physics/Collider2D.hpp"

namespace paw::engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void setSize(Vector2 size);

protected:
    std::vector<ColliderShape2D> shapes() const override;

private:
    Vector2 size_{1, 1};
};

} // namespace paw::engine
