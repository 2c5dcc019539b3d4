/*
 * Prepares an outline for Box2D by cleaning it, fixing its winding and cutting it up where needed.
 * Split drives the steps in a fixed order: close corners go first, then the signed area rejects
 * flat outlines and tells whether to reverse the ring, and only then do the convexity test and ear
 * clipping run, since both read a left turn as convex. Pieces are appended to the caller's list.
 */
#include "engine/physics2d/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Box2D welds corners closer than this and rejects pieces without area.
constexpr float kWeld = 0.005f;
// Compared with cross products, which are twice a triangle's area, so a piece must have an area
// above 5e-7 to be kept.
constexpr float kMinDoubleArea = 1e-6f;

// Twice the signed area of the triangle o, a, b: positive for a left turn, zero for a straight
// line. (0,0), (1,0), (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}
float DistanceSquared(Vec2 a, Vec2 b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// Each corner is compared with the last one kept, not with its neighbour in the input: for x at 0,
// 0.004 and 0.008 the middle one goes, but the third stays because it is 0.008 from the first.
void RemoveCloseCorners(std::vector<Vec2>& points) {
    std::vector<Vec2> kept;
    for (const Vec2& p : points)
        if (kept.empty() || DistanceSquared(kept.back(), p) > kWeld * kWeld) kept.push_back(p);
    // The outline is a loop, so its end must not touch its start either. This also removes a first
    // point repeated at the end.
    while (kept.size() > 1 && DistanceSquared(kept.front(), kept.back()) <= kWeld * kWeld)
        kept.pop_back();
    points.swap(kept);
}

// Needs a counter-clockwise triangle. Points on an edge count as inside, so a corner touching the
// candidate ear blocks it.
bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

void AddTriangle(Vec2 a, Vec2 b, Vec2 c, std::vector<std::vector<Vec2>>& pieces) {
    if (Cross(a, b, c) > kMinDoubleArea) pieces.push_back({a, b, c});
}

// Ear clipping of a counter-clockwise simple polygon; stops at the first outline that has
// no ear (a self-crossing one), keeping what was cut so far.
void ClipEars(const std::vector<Vec2>& ring, std::vector<std::vector<Vec2>>& pieces) {
    // Holds indices into `ring` of the corners not yet cut. The caller guarantees at least three,
    // which the final triangle relies on.
    std::vector<std::size_t> left(ring.size());
    for (std::size_t i = 0; i < left.size(); ++i)
        left[i] = i;
    while (left.size() > 3) {
        bool cut = false;
        for (std::size_t i = 0; i < left.size() && !cut; ++i) {
            const Vec2 a = ring[left[(i + left.size() - 1) % left.size()]];
            const Vec2 b = ring[left[i]];
            const Vec2 c = ring[left[(i + 1) % left.size()]];
            const float turn = Cross(a, b, c);
            if (turn < 0) continue; // a reflex corner is no ear
            bool blocked = false;
            for (std::size_t j = 0; j < left.size() && !blocked; ++j) {
                const Vec2 p = ring[left[j]];
                // Compared by position, so another corner at the same spot as one of the
                // triangle's own does not block the ear.
                if (p == a || p == b || p == c) continue;
                blocked = InsideTriangle(p, a, b, c);
            }
            if (blocked) continue;
            if (turn > 0) AddTriangle(a, b, c, pieces); // a straight corner is removed without a piece
            // Cutting b joins a to c directly. The search then restarts from the first corner, as
            // the neighbours' angles have changed.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
        }
        if (!cut) return;
    }
    AddTriangle(ring[left[0]], ring[left[1]], ring[left[2]], pieces);
}
} // namespace

// The shoelace sum: positive for counter-clockwise, negative for clockwise. The unit square from
// (0,0) adds 0, 1, 1 and 0, which halves to 1.
float PolygonTriangulator::SignedArea(const std::vector<Vec2>& outline) {
    float twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

// Looks at the turn at each corner, so the ring must already be simple and counter-clockwise. A
// straight corner also fails, which sends the outline to ear clipping, where that corner is
// removed.
bool PolygonTriangulator::IsConvex(const std::vector<Vec2>& ring) {
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Cross(ring[i], ring[(i + 1) % n], ring[(i + 2) % n]) <= kMinDoubleArea) return false;
    return true;
}

void PolygonTriangulator::Split(const std::vector<Vec2>& outline, int maxVertices,
                                std::vector<std::vector<Vec2>>& pieces) {
    std::vector<Vec2> ring = outline;
    RemoveCloseCorners(ring);
    if (ring.size() < 3) return;
    const float area = SignedArea(ring);
    // Doubled to match the threshold's unit. Without area the sign would not tell the winding.
    if (std::abs(area) * 2 <= kMinDoubleArea) return;
    if (area < 0) std::reverse(ring.begin(), ring.end()); // mirrored scale or clockwise authoring
    if (static_cast<int>(ring.size()) <= maxVertices && IsConvex(ring)) {
        pieces.push_back(std::move(ring));
        return;
    }
    ClipEars(ring, pieces);
}

} // namespace engine
