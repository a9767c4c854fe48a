/*
 * Builds the visible part of a partly filled image as triangles over the unit square, in a flat
 * list where every three points form one triangle. triangles() makes the shape for a fill method
 * and amount, clip() cuts such a list to a rectangle, and area() measures it. All three work only
 * on their arguments, so the output of one can be passed straight to the next.
 */
#include "engine/render/FillGeometry.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kTwoPi = 6.28318531f;

void quad(std::vector<UV>& out, float u0, float v0, float u1, float v1) {
    if (u1 <= u0 || v1 <= v0) return;
    out.insert(out.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}});
}

// The point where a ray from the centre at angle a (from the start direction) meets the square.
UV boundary(float a, FillOrigin origin, bool clockwise) {
    float dx = std::sin(a), dy = std::cos(a);
    if (!clockwise) dx = -dx;
    if (origin == FillOrigin::End) dx = -dx, dy = -dy;
    // Stretches the direction until its larger component reaches 0.5, the distance from centre to
    // side. At 45 degrees both are 0.7071, so k is 0.7071 and the point is the corner (1, 1). Sine
    // and cosine are never both zero, so the division holds.
    float k = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * k, 0.5f + dy * k};
}

void radial(std::vector<UV>& out, FillOrigin origin, bool clockwise, float amount) {
    float sweep = amount * kTwoPi;
    // Each corner inside the sweep needs its own angle, or a wedge would cut straight across it.
    // An amount of 0.25 gives 0, 45 and 90 degrees: two triangles that together keep the corner.
    std::vector<float> angles{0};
    // The square's corners lie at 45 degrees plus quarter turns from either start direction.
    for (float c = kTwoPi / 8; c < sweep; c += kTwoPi / 4) angles.push_back(c);
    angles.push_back(sweep);
    UV centre{0.5f, 0.5f};
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        // Skips the sliver left when the sweep ends on a corner, give or take rounding.
        if (angles[i + 1] - angles[i] <= 1e-6f) continue;
        out.insert(out.end(), {centre, boundary(angles[i], origin, clockwise),
                               boundary(angles[i + 1], origin, clockwise)});
    }
}

// Sutherland-Hodgman against one edge: keep points where side(p) >= 0.
template <class Side, class Cut>
std::vector<UV> clipEdge(const std::vector<UV>& poly, Side side, Cut cut) {
    std::vector<UV> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        UV a = poly[i], b = poly[(i + 1) % poly.size()];
        float sa = side(a), sb = side(b);
        if (sa >= 0) out.push_back(a);
        // The edge crosses the border, and the signed distances give where: 0.3 and -0.1 cut at
        // 0.3 / 0.4 = 0.75 of the way from a to b. The signs differ, so the divisor is not zero.
        if ((sa >= 0) != (sb >= 0)) out.push_back(cut(a, b, sa / (sa - sb)));
    }
    return out;
}

UV mix(UV a, UV b, float t) {
    return {a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

}  // namespace

std::vector<UV> FillGeometry::triangles(FillMethod method, FillOrigin origin, bool clockwise, float amount) {
    amount = std::clamp(amount, 0.f, 1.f);
    std::vector<UV> out;
    bool start = origin == FillOrigin::Start;
    switch (method) {
        case FillMethod::None:
            quad(out, 0, 0, 1, 1);
            break;
        case FillMethod::Horizontal:
            // An End fill grows back from the far side: 0.25 covers u from 0.75 to 1.
            start ? quad(out, 0, 0, amount, 1) : quad(out, 1 - amount, 0, 1, 1);
            break;
        case FillMethod::Vertical:
            start ? quad(out, 0, 0, 1, amount) : quad(out, 0, 1 - amount, 1, 1);
            break;
        case FillMethod::Radial:
            // A full turn needs just the plain quad instead of five wedges, and zero emits
            // nothing.
            if (amount >= 1)
                quad(out, 0, 0, 1, 1);
            else if (amount > 0)
                radial(out, origin, clockwise, amount);
            break;
    }
    return out;
}

std::vector<UV> FillGeometry::clip(const std::vector<UV>& tris, float u0, float v0, float u1, float v1) {
    std::vector<UV> out;
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        std::vector<UV> poly{tris[t], tris[t + 1], tris[t + 2]};
        auto atU = [](UV a, UV b, float k) { return mix(a, b, k); };
        poly = clipEdge(
            poly, [&](UV p) { return p.u - u0; }, atU);
        if (!poly.empty())
            poly = clipEdge(
                poly, [&](UV p) { return u1 - p.u; }, atU);
        if (!poly.empty())
            poly = clipEdge(
                poly, [&](UV p) { return p.v - v0; }, atU);
        if (!poly.empty())
            poly = clipEdge(
                poly, [&](UV p) { return v1 - p.v; }, atU);
        // Clipping a triangle to a rectangle leaves a convex polygon, so a fan from its first
        // point covers it exactly; fewer than three points add nothing.
        for (size_t i = 1; i + 1 < poly.size(); ++i) out.insert(out.end(), {poly[0], poly[i], poly[i + 1]});
    }
    return out;
}

float FillGeometry::area(const std::vector<UV>& tris) {
    float sum = 0;
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        UV a = tris[t], b = tris[t + 1], c = tris[t + 2];
        // Half the cross product of two sides; the absolute value makes winding irrelevant, and
        // overlapping triangles count twice.
        sum += std::abs((b.u - a.u) * (c.v - a.v) - (c.u - a.u) * (b.v - a.v)) / 2;
    }
    return sum;
}

}  // namespace eng
