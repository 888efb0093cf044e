#pragma once

#include <algorithm>

namespace paw::engine {

// Float helpers as the game uses them. Rounding halves go to the even neighbour.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    static float round(float v);
    static int roundToInt(float v);
    static double round(double v);
    // Half-to-even at a number of decimal places, computed in float.
    static float round(float v, int digits);
    static int floorToInt(float v);
    static int ceilToInt(float v);
    static float clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
    static int clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
    static float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
    static float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    static float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    static float inverseLerp(float a, float b, float v);
    static float moveTowards(float current, float target, float maxDelta);
    static float pingPong(float t, float length);
    static float repeat(float t, float length);
    static float sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
    static bool approximately(float a, float b);
    static float deltaAngle(float current, float target);
};

} // namespace paw::engine
