// Small plane helpers of the component outlines: points as vectors,
// distances, directions in degrees.
#pragma once

#include <cmath>
#include <numbers>

#include "model/components/cmpnt_outline.h"

namespace plane {

inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, float k) { return {a.x * k, a.y * k}; }
inline float Dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }
inline float Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline float Deg(float rad) { return rad * 180.0f / std::numbers::pi_v<float>; }
inline float Rad(float deg) { return deg * std::numbers::pi_v<float> / 180.0f; }
// The unit vector from a to b; zero when they coincide.
inline Pt Unit(Pt a, Pt b)
{
    const float d = Dist(a, b);
    return d > 0.0f ? (b - a) * (1.0f / d) : Pt{};
}
// An angle (degrees) brought into [0, 360).
inline float Mod360(float a)
{
    const float m = std::fmod(a, 360.0f);
    return m < 0.0f ? m + 360.0f : m;
}
// Direction from a to b, degrees in [0, 360).
inline float Dir(Pt a, Pt b) { return Mod360(Deg(std::atan2(b.y - a.y, b.x - a.x))); }
// The point at a direction (degrees) and distance from a centre.
inline Pt Polar(Pt c, float deg, float r) { return {c.x + r * std::cos(Rad(deg)), c.y + r * std::sin(Rad(deg))}; }

}  // namespace plane
