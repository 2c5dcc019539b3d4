/*
 * Checks how DVInstance turns a level number into a page index, and that a new instance starts
 * with its flags and counters cleared. A table drives the first test, and a new object for each
 * row keeps one row's page size and count from reaching the next.
 */
#include "game/core/DVInstance.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// With 10 levels per page, level 25 gives 25 / 10 = 2. Level 30 would give 3, but three pages end
// at index 2, so 2 is expected.
TEST(DVInstance, LevelToCountGivesThePageOfTheNextLevelWithinThePages) {
    struct Case {
        std::int32_t perPage, pages, level, expected;
    };
    const Case cases[] = {
        {10, 3, 9, 0},
        {10, 3, 10, 1},
        {10, 3, 25, 2},
        // Past the last page: the last page, never one past it.
        {10, 3, 30, 2},
        {10, 3, 99, 2},
        {10, 3, 0, 0},
        {10, 3, -5, 0},
        // No paged scene shown yet, or one without pages.
        {0, 0, 25, 0},
        {0, 3, 25, 0},
        {10, 0, 25, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.perPage << " per page, " << c.pages << " pages, level " << c.level);
        DVInstance state;
        state.XGCurPage = c.perPage;
        state.XGPage = c.pages;
        EXPECT_EQ(state.XGLevelToCount(c.level), c.expected);
    }
}

TEST(DVInstance, StartsClearedAndIsOneObjectForTheRun) {
    const DVInstance fresh;
    EXPECT_FALSE(fresh.IsL45S1Bool || fresh.IsL45S2Bool || fresh.IsL24Bool || fresh.L24Guide);
    EXPECT_EQ(fresh.m_count, 0);
    EXPECT_EQ(fresh.XGCurPage, 0);
    EXPECT_EQ(fresh.XGPage, 0);
    // Equal addresses show that SP() returns one shared object rather than a copy per call.
    EXPECT_EQ(&DVInstance::SP(), &DVInstance::SP());
}

} // namespace
