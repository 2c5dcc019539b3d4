/*
 * Turns the authored outline into convex pieces in scaled space. The circle list stays untouched,
 * as a polygon adds none.
 */
#include "engine/physics2d/PolygonCollider2D.h"

#include "engine/physics2d/PolygonTriangulator.h"

#include <box2d/b2_settings.h>

namespace engine {

void PolygonCollider2D::BuildShape(Vec2 scale, std::vector<std::vector<Vec2>>& polygons,
                                   std::vector<Vec3>&) const {
    std::vector<Vec2> outline;
    outline.reserve(points.size());
    // The offset is added before scaling, so it scales too: x 0.5 with offset 1 and scale 2 gives
    // 3.
    for (const Vec2& p : points)
        outline.push_back({(p.x + offset.x) * scale.x, (p.y + offset.y) * scale.y});
    PolygonTriangulator::Split(outline, b2_maxPolygonVertices, polygons);
}

} // namespace engine
