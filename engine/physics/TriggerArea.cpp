/*
 * Registers a trigger area with the physics world while it is enabled, and answers overlap queries
 * by comparing the two objects' rectangles as world-space quads, so rotated objects are handled
 * too.
 */
#include "engine/physics/TriggerArea.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {
namespace {

using Quad = std::array<Vec2, 4>;

// Lists the corners in order around the rectangle, because separated() takes neighbouring entries
// as edges; world z is dropped.
Quad worldCorners(const SceneObject& o) {
    Vec2 h = o.size() * 0.5f;
    Quad q;
    const Vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i) {
        Vec3 w = o.localToWorld({local[i].x, local[i].y, 0});
        q[i] = {w.x, w.y};
    }
    return q;
}

// Separating axis test for two convex quads.
bool separated(const Quad& a, const Quad& b) {
    for (const Quad* q : {&a, &b})
        for (int i = 0; i < 4; ++i) {
            Vec2 e = (*q)[(i + 1) % 4] - (*q)[i];
            // The edge's normal is left unnormalized: both quads are projected on the same axis,
            // so its length cannot change the comparison.
            Vec2 axis{-e.y, e.x};
            auto project = [&](const Quad& p, float& lo, float& hi) {
                lo = hi = p[0].x * axis.x + p[0].y * axis.y;
                for (const Vec2& v : p) {
                    float d = v.x * axis.x + v.y * axis.y;
                    lo = std::min(lo, d);
                    hi = std::max(hi, d);
                }
            };
            float alo, ahi, blo, bhi;
            project(a, alo, ahi);
            project(b, blo, bhi);
            // The comparison is strict, so touching counts as overlap: spans 0..1 and 1..2 are not
            // separated.
            if (ahi < blo || bhi < alo) return true;
        }
    return false;
}

}  // namespace

void TriggerArea::onEnable() {
    Engine::current().physics().add(this);
}
void TriggerArea::onDisable() {
    Engine::current().physics().remove(this);
}

bool TriggerArea::overlaps(const TriggerArea& other) const {
    if (&other == this) return false;
    return !separated(worldCorners(object()), worldCorners(other.object()));
}

}  // namespace eng
