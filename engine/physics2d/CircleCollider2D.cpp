/*
 * Builds the circle as one (x, y, radius) entry; mirroring keeps the radius positive, and a zero
 * or negative radius adds no shape.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::BuildShape(Vec2 scale, std::vector<std::vector<Vec2>>&,
                                  std::vector<Vec3>& circles) const {
    const float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (r > 0) circles.push_back({offset.x * scale.x, offset.y * scale.y, r});
}

} // namespace engine
