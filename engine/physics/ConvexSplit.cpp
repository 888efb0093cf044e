/*
 * Turns an outline into convex pieces in stages. The points are cleaned and put in
 * counter-clockwise order, which the later sign tests rely on: a positive cross product means a
 * left turn. An outline that is already convex and small enough is returned whole; otherwise it is
 * cut into triangles, which are then joined in pairs. The pieces copy their corners unchanged, so
 * shared edges can be found by exact comparison.
 */
#include "engine/physics/ConvexSplit.hpp"

#include <algorithm>
#include <cmath>

namespace paw::engine {

namespace {

using Outline = std::vector<Vector2>;

float cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The turn at b, as the sine of its angle, so the test does not depend on the outline's size.
float turn(Vector2 a, Vector2 b, Vector2 c) {
    // Zero when two of the neighbouring points coincide, which avoids a division by zero.
    float lengths = Vector2::distance(a, b) * Vector2::distance(b, c);
    return lengths > 0 ? cross(a, b, c) / lengths : 0;
}

// Sines up to this size count as no turn, which absorbs rounding.
constexpr float straight = 1e-5f;

// Wraps around both ends. The second + n is needed because % keeps the sign: with 4 points, i = 0
// and step = -1, -1 + 4 gives index 3.
Vector2 at(const Outline& p, size_t i, std::ptrdiff_t step) {
    std::ptrdiff_t n = static_cast<std::ptrdiff_t>(p.size());
    return p[static_cast<size_t>(((static_cast<std::ptrdiff_t>(i) + step) % n + n) % n)];
}

// Signed: positive for counter-clockwise, so a unit square gives 2 or -2 depending on its winding.
float twiceArea(const Outline& p) {
    float sum = 0;
    for (size_t i = 0; i < p.size(); ++i)
        sum += cross({}, p[i], at(p, i, 1));
    return sum;
}

Outline cleaned(std::span<const Vector2> in) {
    Outline p;
    for (Vector2 v : in)
        if (p.empty() || !(p.back() == v)) p.push_back(v);
    // The outline is implicitly closed, so a repeated first point at the end is dropped too.
    while (p.size() > 1 && p.front() == p.back())
        p.pop_back();
    for (size_t i = 0; p.size() >= 3 && i < p.size();) {
        if (std::abs(turn(at(p, i, -1), p[i], at(p, i, 1))) <= straight) {
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            i = i > 0 ? i - 1 : 0; // the neighbour may have become straight
        } else {
            ++i;
        }
    }
    return p;
}

bool convex(const Outline& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (turn(at(p, i, -1), p[i], at(p, i, 1)) < -straight) return false;
    return true;
}

bool inTriangle(Vector2 q, Vector2 a, Vector2 b, Vector2 c) {
    return cross(a, b, q) >= 0 && cross(b, c, q) >= 0 && cross(c, a, q) >= 0;
}

std::vector<Outline> triangles(Outline p) {
    std::vector<Outline> out;
    while (p.size() > 3) {
        bool cut = false;
        for (size_t i = 0; i < p.size() && !cut; ++i) {
            Vector2 a = at(p, i, -1), b = p[i], c = at(p, i, 1);
            // A reflex or flat corner cannot be an ear.
            if (cross(a, b, c) <= 0) continue;
            bool blocked = std::any_of(p.begin(), p.end(), [&](Vector2 q) {
                // Corners are compared by value, so another point lying exactly on one does not
                // block the ear. A point on the triangle's border does.
                return !(q == a) && !(q == b) && !(q == c) && inTriangle(q, a, b, c);
            });
            if (blocked) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        // No ear was found, so looping on would never end; the triangles cut so far are kept.
        if (!cut) return out;
    }
    if (p.size() == 3 && cross(p[0], p[1], p[2]) > 0) out.push_back(p);
    return out;
}

// The union of two polygons that share the edge u-v (u then v in a, v then u in b).
bool merged(const Outline& a, const Outline& b, size_t maxPoints, Outline& out) {
    for (size_t i = 0; i < a.size(); ++i) {
        Vector2 u = a[i], v = at(a, i, 1);
        auto j = std::find(b.begin(), b.end(), v);
        // Both pieces run counter-clockwise, so a shared edge appears in opposite directions.
        if (j == b.end() || !(at(b, static_cast<size_t>(j - b.begin()), 1) == u)) continue;
        out.clear();
        size_t ai = (i + 1) % a.size(), bj = static_cast<size_t>(j - b.begin()) + 1;
        for (size_t k = 0; k < a.size(); ++k)
            out.push_back(a[(ai + k) % a.size()]); // v ... u
        // Skips u and v, which a already supplied: two triangles give 3 + 1 = 4 points.
        for (size_t k = 1; k + 1 < b.size(); ++k)
            out.push_back(b[(bj + k) % b.size()]);
        return out.size() <= maxPoints && convex(out);
    }
    return false;
}

} // namespace

std::vector<std::vector<Vector2>> splitConvex(std::span<const Vector2> outline, size_t maxPoints) {
    Outline p = cleaned(outline);
    if (p.size() < 3 || maxPoints < 3) return {};
    float area = twiceArea(p);
    if (area == 0) return {};
    if (area < 0) std::reverse(p.begin(), p.end());
    if (p.size() <= maxPoints && convex(p)) return {p};

    std::vector<Outline> polygons = triangles(std::move(p));
    Outline joined;
    for (bool again = true; again;) {
        again = false;
        // The search restarts after each merge, since a grown piece may now fit one that was
        // rejected before.
        for (size_t i = 0; i < polygons.size() && !again; ++i)
            for (size_t j = i + 1; j < polygons.size() && !again; ++j)
                if (merged(polygons[i], polygons[j], maxPoints, joined)) {
                    polygons[i] = joined;
                    // j is greater than i, so the erase leaves the merged piece in place.
                    polygons.erase(polygons.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                }
    }
    return polygons;
}

} // namespace paw::engine
