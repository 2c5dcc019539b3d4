/*
 * Builds the rectangle as four scaled corners and hands them to the triangulator, which adds the
 * pieces to the polygon list.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/physics2d/PolygonTriangulator.h"

#include <box2d/b2_settings.h>

namespace engine {

void BoxCollider2D::BuildShape(Vec2 scale, std::vector<std::vector<Vec2>>& polygons,
                               std::vector<Vec3>&) const {
    const Vec2 half{size.x * 0.5f, size.y * 0.5f};
    const Vec2 c = offset;
    std::vector<Vec2> corners{{c.x - half.x, c.y - half.y},
                              {c.x + half.x, c.y - half.y},
                              {c.x + half.x, c.y + half.y},
                              {c.x - half.x, c.y + half.y}};
    // The offset is scaled along with the size: on x, size 2, offset 1 and scale 3 give edges at 0
    // and 6.
    for (Vec2& p : corners)
        p = {p.x * scale.x, p.y * scale.y};
    PolygonTriangulator::Split(corners, b2_maxPolygonVertices, polygons);
}

} // namespace engine
