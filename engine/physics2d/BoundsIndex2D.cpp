/*
 * Keeps two parallel arrays in step: entry i has its collider in colliders_[i] and its box in lane
 * i % 4 of blocks_[i / 4]. Entries stay dense, because a removal fills the gap with the last
 * entry, and the lanes past the end hold empty boxes, so a point scan never reports them.
 */
#include "engine/physics2d/BoundsIndex2D.h"

#include <limits>

namespace engine {

namespace {
// An empty box: no point is both above its minimum and below its maximum.
constexpr float kFar = std::numeric_limits<float>::max();
} // namespace

std::uint32_t BoundsIndex2D::Add(Collider2D& collider) {
    const auto index = static_cast<std::uint32_t>(colliders_.size());
    colliders_.push_back(&collider);
    if (index % 4 == 0) blocks_.emplace_back();
    SetLane(index, {kFar, kFar}, {-kFar, -kFar});
    // The unused lanes of the last block stay empty too.
    for (std::uint32_t lane = index + 1; lane % 4 != 0; ++lane)
        SetLane(lane, {kFar, kFar}, {-kFar, -kFar});
    return index;
}

// The index must name an existing entry. With 6 entries, removing 2 copies the box of entry 5
// (block 1, lane 1) to block 0, lane 2, and returns that collider so the caller can correct the
// index it stores.
Collider2D* BoundsIndex2D::Remove(std::uint32_t index) {
    const auto last = static_cast<std::uint32_t>(colliders_.size() - 1);
    Collider2D* moved = nullptr;
    if (index != last) {
        const Block& from = blocks_[last / 4];
        const std::uint32_t lane = last % 4;
        SetLane(index, {from.minX[lane], from.minY[lane]}, {from.maxX[lane], from.maxY[lane]});
        moved = colliders_[index] = colliders_[last];
    }
    colliders_.pop_back();
    // Here the removed lane was the only one in use in its block.
    if (last % 4 == 0)
        blocks_.pop_back();
    else
        SetLane(last, {kFar, kFar}, {-kFar, -kFar});
    return moved;
}

void BoundsIndex2D::Set(std::uint32_t index, Vec2 min, Vec2 max) {
    SetLane(index, min, max);
}

void BoundsIndex2D::Clear() {
    blocks_.clear();
    colliders_.clear();
}

void BoundsIndex2D::SetLane(std::uint32_t index, Vec2 min, Vec2 max) {
    Block& block = blocks_[index / 4];
    const std::uint32_t lane = index % 4;
    block.minX[lane] = min.x;
    block.minY[lane] = min.y;
    block.maxX[lane] = max.x;
    block.maxY[lane] = max.y;
}

} // namespace engine
