// The window's batched copies must take the corners and texture coordinates SDL's own copy takes,
// a source reaching past its texture included.
#include "engine/render/QuadBatch.h"

#include <gtest/gtest.h>

namespace {

using engine::QuadBatch;

TEST(QuadBatchTest, ACopyTakesTheTexturePartItsSourceHasInsideTheTexture) {
    struct Case {
        const char* name;
        SDL_Rect source;
        bool drawn;
        float u0, v0, u1, v1;
    } cases[] = {
        {"inside", {16, 8, 32, 16}, true, 0.25f, 0.125f, 0.75f, 0.375f},
        {"the whole texture", {0, 0, 64, 64}, true, 0, 0, 1, 1},
        {"past the right and bottom edges", {48, 56, 32, 16}, true, 0.75f, 0.875f, 1, 1},
        {"past the left and top edges", {-16, -8, 32, 16}, true, 0, 0, 0.25f, 0.125f},
        {"wholly outside", {64, 0, 8, 8}, false, 0, 0, 0, 0},
    };
    const SDL_FRect dest{10, 20, 40, 30};
    const SDL_Color color{200, 100, 50, 128};
    for (const Case& c : cases) {
        QuadBatch batch;
        batch.Add(nullptr, 64, 64, c.source, dest, color);
        ASSERT_EQ(batch.Empty(), !c.drawn) << c.name;
        if (!c.drawn) continue;
        const auto& v = batch.Vertices();
        ASSERT_EQ(v.size(), 4u) << c.name;
        // The corners stay the destination's whatever the source: SDL stretches what is left.
        EXPECT_FLOAT_EQ(v[0].position.x, 10) << c.name;
        EXPECT_FLOAT_EQ(v[0].position.y, 20) << c.name;
        EXPECT_FLOAT_EQ(v[2].position.x, 50) << c.name;
        EXPECT_FLOAT_EQ(v[2].position.y, 50) << c.name;
        EXPECT_FLOAT_EQ(v[0].tex_coord.x, c.u0) << c.name;
        EXPECT_FLOAT_EQ(v[0].tex_coord.y, c.v0) << c.name;
        EXPECT_FLOAT_EQ(v[2].tex_coord.x, c.u1) << c.name;
        EXPECT_FLOAT_EQ(v[2].tex_coord.y, c.v1) << c.name;
        EXPECT_EQ(v[1].color.a, 128) << c.name;
    }
}

} // namespace
