#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

// Cuts a simple polygon into convex pieces Box2D accepts: the polygon itself when it is convex
// with at most `maxVertices` corners, otherwise triangles by ear clipping. Pieces come out
// counter-clockwise; slivers too thin for Box2D are dropped.
class PolygonTriangulator {
public:
    static void Split(const std::vector<Vec2>& outline, int maxVertices,
                      std::vector<std::vector<Vec2>>& pieces);
    static float SignedArea(const std::vector<Vec2>& outline);
    static bool IsConvex(const std::vector<Vec2>& counterClockwise);
};

} // namespace engine
