/*
 * Tests the splitting of outlines into convex polygons, then the colliders built on shapes in a
 * running physics world. The split tests judge the result by its geometry: the turn at each corner
 * and the summed area, not the exact cuts. The world tests create objects, advance simulated time,
 * and then read a position or cast a ray. Where a loop reuses one world, it destroys its objects
 * and steps once, so that one case leaves nothing for the next to collide with.
 */
#include "PhysicsFixture.hpp"

#include "engine/physics/ConvexSplit.hpp"
#include "engine/physics/EdgeCollider2D.hpp"
#include "engine/physics/PolygonCollider2D.hpp"

#include <cmath>

using namespace paw::engine;

namespace {

struct PhysicsShape : paw::engine::test::PhysicsFixture {};

// Shoelace sum, left undivided because the callers compare doubled areas with each other. It is
// positive for counter-clockwise points and negative for clockwise ones: the unit square gives 2
// or -2. The modulo joins the last point to the first.
float twiceArea(const std::vector<Vector2>& p) {
    float sum = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 a = p[i], b = p[(i + 1) % p.size()];
        sum += a.x * b.y - a.y * b.x;
    }
    return sum;
}

// Counter-clockwise from (radius, 0). The index stops before n, so the first point is not repeated
// at the end.
std::vector<Vector2> regular(int n, float radius) {
    std::vector<Vector2> out;
    for (int i = 0; i < n; ++i) {
        float a = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return out;
}

TEST(ConvexSplit, CoversTheOutlineWithConvexPolygonsBox2DTakes) {
    struct Case {
        const char* what;
        std::vector<Vector2> outline;
        size_t polygons; // 0: any number above one
    };
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"square drawn clockwise with a repeated point and a point on an edge",
         {{0, 0}, {0, 1}, {0, 1}, {1, 1}, {1, 0.5f}, {1, 0}},
         1},
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
        {"comb",
         {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
         0},
        {"convex with twelve points", regular(12, 1), 2},
        {"convex with thirty points", regular(30, 2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<Vector2>> polygons = splitConvex(c.outline, maxPolygonPoints);
        if (c.polygons)
            EXPECT_EQ(polygons.size(), c.polygons);
        else
            EXPECT_GT(polygons.size(), 1u);
        float covered = 0;
        for (const auto& polygon : polygons) {
            ASSERT_GE(polygon.size(), 3u);
            EXPECT_LE(polygon.size(), maxPolygonPoints);
            for (size_t i = 0; i < polygon.size(); ++i) {
                Vector2 a = polygon[i], b = polygon[(i + 1) % polygon.size()],
                        d = polygon[(i + 2) % polygon.size()];
                // Cross product of two successive edges: positive for a left turn, zero for points
                // in line. The small negative bound lets collinear points through despite float
                // rounding.
                EXPECT_GE((b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x), -1e-5f)
                    << "convex, counter-clockwise";
            }
            // The sum is signed, so a clockwise piece would subtract. Pieces that leave a gap or
            // overlap without cancelling out miss the outline's area; abs is needed there because
            // the clockwise square sums to -2.
            covered += twiceArea(polygon);
        }
        EXPECT_NEAR(covered, std::abs(twiceArea(c.outline)), 1e-4f);
    }
}

TEST(ConvexSplit, AFlatOrTooShortOutlineGivesNothing) {
    // Three points on one line enclose no area, and two points make no polygon. Both give an empty
    // list.
    EXPECT_TRUE(splitConvex(std::vector<Vector2>{{0, 0}, {1, 1}, {2, 2}}, maxPolygonPoints).empty());
    EXPECT_TRUE(splitConvex(std::vector<Vector2>{{0, 0}, {1, 0}}, maxPolygonPoints).empty());
}

TEST_F(PhysicsShape, AConcaveCupHoldsABallInside) {
    GameObject& cup = object("Cup", {0, 0}, "Floor");
    auto& polygon = cup.addComponent<PolygonCollider2D>();
    // Walls half a unit thick around a hollow from x -1.5 to 1.5, with its floor at 0.5 and its
    // rim at 3. A convex hull would close the top, and the ball would come to rest near 3.4.
    polygon.setPoints({{-2, 0}, {2, 0}, {2, 3}, {1.5f, 3}, {1.5f, 0.5f}, {-1.5f, 0.5f}, {-1.5f, 3}, {-2, 3}});
    EXPECT_GT(polygon.convexPolygons().size(), 1u);
    GameObject& b = ball("Ball", {0.3f, 5}, 0.4f);
    seconds(3);
    // Floor 0.5 plus radius 0.4.
    EXPECT_NEAR(at(b).y, 0.9f, 0.03f) << "on the cup's floor, not on a hull over it";
    // The inner wall at 1.5 less the radius 0.4: the centre cannot get further out than this while
    // the ball is inside.
    EXPECT_LT(std::abs(at(b).x), 1.1f);
}

TEST_F(PhysicsShape, ALineIsSolidFromBothSides) {
    for (float gravity : {-9.81f, 9.81f}) {
        SCOPED_TRACE(gravity);
        physics.setGravity({0, gravity});
        GameObject& terrain = object("Terrain", {0, 0}, "Floor");
        terrain.addComponent<EdgeCollider2D>().setPoints({{-6, 0}, {-2, 0}, {0, 0.5f}, {2, 0}, {6, 0}});
        // The ball starts on the side that gravity pulls away from: above the line when it falls
        // down, below it when it falls up. At x -4 it meets the flat stretch from -6 to -2, so it
        // rests one radius from y 0.
        float side = gravity < 0 ? 1 : -1;
        GameObject& b = ball("Ball", {-4, 3 * side}, 0.5f);
        seconds(3);
        EXPECT_NEAR(at(b).y, 0.5f * side, 0.03f);
        world.destroy(terrain);
        world.destroy(b);
        steps(1);
    }
}

TEST_F(PhysicsShape, CollidersTakeTheirObjectsScaleAndTheirOffset) {
    struct Case {
        const char* what;
        void (*add)(GameObject&);
        float top; // of the shape, seen by a ray from above
    };
    const Case cases[] = {
        {"box",
         [](GameObject& o) {
             // The offset is scaled along with the box: half height 0.5 plus offset 0.25, times
             // the y scale 2, puts the top at 1.5.
             o.addComponent<BoxCollider2D>().setOffset({0, 0.25f});
         },
         2 * (0.5f + 0.25f)},
        {"circle",
         [](GameObject& o) {
             // A circle stays round under an uneven scale by taking the larger factor: radius 0.5
             // times 4 is 2. The offset still follows y, 0.25 times 2, so the top is at 2.5.
             o.addComponent<CircleCollider2D>().setOffset({0, 0.25f});
         },
         0.5f + 4 * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& o = object("Shape", {0, 0});
        o.transform().setLocalScale({4, 2, 1});
        c.add(o);
        // Cast straight down from above the shape, so the first hit is its top edge.
        auto hit = physics.raycast({0, 10}, {0, -1});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, c.top, 1e-3f);
        world.destroy(o);
        steps(1);
    }
}

} // namespace
