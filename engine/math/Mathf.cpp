/*
 * Float helpers that mostly build on each other: pingPong and deltaAngle first fold their input
 * with repeat, and inverseLerp limits its result with clamp01.
 */
#include "engine/math/Mathf.hpp"

#include <cfenv>
#include <cmath>

namespace paw::engine {

// nearbyint follows the current rounding mode, which the program never changes from
// round-to-nearest-even.
float Mathf::round(float v) { return std::nearbyintf(v); }
double Mathf::round(double v) { return std::nearbyint(v); }
int Mathf::roundToInt(float v) { return static_cast<int>(std::nearbyintf(v)); }

// Scales, rounds, scales back: 0.125 at 2 digits becomes 12.5, which goes to the even 12 and
// returns 0.12.
float Mathf::round(float v, int digits) {
    float scale = 1.0f;
    for (int i = 0; i < digits; ++i) scale *= 10.0f;
    return std::nearbyintf(v * scale) / scale;
}

int Mathf::floorToInt(float v) { return static_cast<int>(std::floor(v)); }
int Mathf::ceilToInt(float v) { return static_cast<int>(std::ceil(v)); }

float Mathf::inverseLerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }

// The first test returns the target itself, so a last step neither overshoots nor stops a rounding
// error short.
float Mathf::moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}

// The floor makes negative input wrap upwards: -30 with length 360 gives 330. Rounding can reach
// length itself, which the clamp allows; length has to be positive.
float Mathf::repeat(float t, float length) {
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::pingPong(float t, float length) {
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

bool Mathf::approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-45f * 8.0f);
}

// The shorter way round, signed: 350 to 10 gives 20, 10 to 350 gives -20, and a half turn stays
// 180.
float Mathf::deltaAngle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}

} // namespace paw::engine
