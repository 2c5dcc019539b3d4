#pragma once

#include "engine/core/Math.h"

#include <bit>
#include <cstdint>
#include <vector>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace engine {

class Collider2D;

// The bounding boxes of the colliders that have a body, packed four to a block, for point
// queries: a block's four boxes are tested at once with a few vector instructions, so a scan of a
// room's colliders (tens to thousands) costs less than a walk of Box2D's tree, whose boxes are
// fattened for moving bodies. A box that was never set holds no point.
class BoundsIndex2D {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // A new entry with an empty box; returns its index.
    std::uint32_t Add(Collider2D& collider);
    // Removes the entry; the last one moves into its place: returns that collider (null when the
    // removed entry was the last).
    Collider2D* Remove(std::uint32_t index);
    void Set(std::uint32_t index, Vec2 min, Vec2 max);
    void Clear();
    std::size_t Size() const { return colliders_.size(); }
    Collider2D* At(std::uint32_t index) const {
        return index < colliders_.size() ? colliders_[index] : nullptr;
    }

    // Calls `visit(Collider2D&)` for every collider whose box holds the point, in index order.
    // `visit` must not change the index.
    template <class F> void ForEachHolding(Vec2 point, F&& visit) const {
        const Lanes x = Lanes{} + point.x;
        const Lanes y = Lanes{} + point.y;
        const Block* const blocks = blocks_.data();
        Collider2D* const* const colliders = colliders_.data();
        const std::size_t count = blocks_.size();
        for (std::size_t b = 0; b < count; ++b) {
            const Block& block = blocks[b];
            // Most boxes miss the point sideways: the second half is tested only for the rest.
            unsigned lanes = LaneBits((x >= block.minX) & (x <= block.maxX));
            if (lanes == 0) continue;
            lanes &= LaneBits((y >= block.minY) & (y <= block.maxY));
            for (; lanes != 0; lanes &= lanes - 1)
                visit(*colliders[b * 4 + static_cast<std::size_t>(std::countr_zero(lanes))]);
        }
    }

private:
    using Lanes = float __attribute__((vector_size(16)));
    using Mask = std::int32_t __attribute__((vector_size(16)));
    struct Block {
        Lanes minX, minY, maxX, maxY;
    };
    void SetLane(std::uint32_t index, Vec2 min, Vec2 max);
    // Bit k set when lane k of the comparison is true.
    static unsigned LaneBits(Mask in) {
#if defined(__SSE__)
        return static_cast<unsigned>(_mm_movemask_ps(std::bit_cast<__m128>(in)));
#else
        return static_cast<unsigned>((in[0] & 1) | (in[1] & 2) | (in[2] & 4) | (in[3] & 8));
#endif
    }

    std::vector<Block> blocks_;
    std::vector<Collider2D*> colliders_;
};

} // namespace engine
