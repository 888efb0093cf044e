#pragma once

#include "engine/math/Math.hpp"

#include <cstddef>
#include <span>
#include <vector>

namespace paw::engine {

// Box2D's most points in one polygon.
inline constexpr size_t maxPolygonPoints = 8;

// Splits a simple outline of either winding into convex polygons of at most maxPoints points each,
// counter-clockwise, that cover it exactly: ear cutting into triangles, then merging neighbours
// while the union stays convex. Repeated and collinear points are dropped first; an outline that
// crosses itself keeps whatever ears could be cut.
std::vector<std::vector<Vector2>> splitConvex(std::span<const Vector2> outline, size_t maxPoints);

} // namespace paw::engine
