/*
 * Tests a playhead that moves along an animation clip and reports the events it crosses, each with
 * the number of the loop it fell in. A test builds a clip, gives its raw pointer to Start, and
 * moves the head with Advance, so the clip has to outlive its use by the head. The table cases
 * turn the crossings of each step into text and compare that. The other tests read the normalised
 * time, which counts loops, and the pose time, which stays within the clip.
 */
#include "engine/anim/ClipPlayhead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::ClipPlayhead;
using engine::EventCrossing;

// The event times stay 0, 0.5 and 1 whatever the length. Tests that compare event names use this
// clip with length 1, where seconds and normalised time are the same number.
std::unique_ptr<AnimationClip> ClipWithEvents(bool loop, float length = 1) {
    auto clip = std::make_unique<AnimationClip>();
    clip->length = length;
    clip->loop = loop;
    clip->events = {{0, "Start", {}}, {0.5f, "Middle", {}}, {1, "End", {}}};
    return clip;
}

// "Name@loop" for each crossing, in order.
std::string Crossed(ClipPlayhead& head, float dt) {
    std::vector<EventCrossing> crossed;
    head.Advance(dt, crossed);
    std::string out;
    for (const auto& c : crossed)
        out += (out.empty() ? "" : " ") + c.event->function + "@" + std::to_string(c.loops);
    return out;
}

struct CrossingCase {
    const char* name;
    bool loop;
    float startAt; // normalised
    std::vector<float> steps;
    // Indexed alongside steps, so it needs at least as many entries; an empty string means the
    // step crosses nothing.
    std::vector<std::string> expected; // per step
};

class AnimPlayheadCrossing : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(AnimPlayheadCrossing, FiresEachEventOnceWhenItsTimeIsCrossed) {
    const auto& c = GetParam();
    const auto clip = ClipWithEvents(c.loop);
    ClipPlayhead head;
    head.Start(clip.get(), c.startAt);
    for (std::size_t i = 0; i < c.steps.size(); ++i)
        EXPECT_EQ(Crossed(head, c.steps[i]), c.expected[i]) << c.name << ", step " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Anim, AnimPlayheadCrossing,
    ::testing::Values(
        CrossingCase{"once through",
                     false,
                     0,
                     {0.25f, 0.25f, 0.25f, 0.25f, 1},
                     {"Start@0", "Middle@0", "", "End@0", ""}},
        CrossingCase{
            "a step landing on an event fires it once", false, 0, {0.5f, 0.1f}, {"Start@0 Middle@0", ""}},
        CrossingCase{"started at the end", false, 1, {0.1f, 0.1f}, {"End@0", ""}},
        CrossingCase{"started past an event", false, 0.6f, {0.1f, 0.5f}, {"", "End@0"}},
        CrossingCase{"across the wrap",
                     true,
                     0,
                     {0.6f, 0.6f, 0.3f},
                     {"Start@0 Middle@0", "End@0 Start@1", "Middle@1"}},
        CrossingCase{
            "landing exactly on the wrap", true, 0.5f, {0.5f, 0.25f}, {"Middle@0 End@0 Start@1", ""}},
        CrossingCase{
            "several loops in one step", true, 0.75f, {1.5f}, {"End@0 Start@1 Middle@1 End@1 Start@2"}},
        CrossingCase{
            "backwards across the wrap", true, 0.25f, {-0.5f, -0.5f}, {"Start@0 End@-1", "Middle@-1"}},
        CrossingCase{"backwards to the start of a clip that does not loop",
                     false,
                     1,
                     {-0.75f, -1},
                     {"End@0 Middle@0", "Start@0"}}),
    [](const auto& p) {
        std::string name = p.param.name;
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "once
        // through" becomes "once_through".
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(AnimPlayhead, NormalisedTimeCountsLoopsAndGoesPastTheEndOfAClipThatDoesNotLoop) {
    const auto loop = ClipWithEvents(true, 2);
    ClipPlayhead head;
    // Start takes normalised time: 2.25 is a quarter into the third loop, and a quarter of 2
    // seconds is a pose time of 0.5. Advance takes seconds, so 3 adds 1.5 loops.
    head.Start(loop.get(), 2.25f);
    EXPECT_FLOAT_EQ(head.NormalizedTime(), 2.25f);
    EXPECT_FLOAT_EQ(head.PoseTime(), 0.5f);
    std::vector<EventCrossing> crossed;
    head.Advance(3, crossed);
    EXPECT_FLOAT_EQ(head.NormalizedTime(), 3.75f);
    EXPECT_FALSE(head.ReachedEnd());

    const auto once = ClipWithEvents(false, 2);
    head.Start(once.get(), 0);
    head.Advance(3, crossed);
    EXPECT_FLOAT_EQ(head.NormalizedTime(), 1.5f);
    EXPECT_FLOAT_EQ(head.PoseTime(), 2) << "the pose stays on the last frame";
    EXPECT_TRUE(head.ReachedEnd());
}

TEST(AnimPlayhead, DegenerateClipsAndTimesStayFinite) {
    // A looping clip of no length plays as a single pose and does not wrap for ever.
    auto empty = std::make_unique<AnimationClip>();
    empty->loop = true;
    empty->events = {{0, "Start", {}}};
    ClipPlayhead head;
    head.Start(empty.get(), 0);
    EXPECT_EQ(Crossed(head, 1), "Start@0");
    EXPECT_EQ(Crossed(head, 1), "");
    EXPECT_EQ(head.NormalizedTime(), 1);

    // A very short loop after a long hitch: the surplus loops are skipped, not fired one by one.
    const auto tiny = ClipWithEvents(true, 0.001f);
    head.Start(tiny.get(), 0);
    std::vector<EventCrossing> crossed;
    head.Advance(100, crossed);
    // 100 seconds of a 0.001 second clip is 100000 loops of three events each. The list must stay
    // short while the normalised time still arrives near 100000.
    EXPECT_LT(crossed.size(), 300u);
    EXPECT_NEAR(head.NormalizedTime(), 100000, 50);

    const auto clip = ClipWithEvents(true);
    for (float start :
         {std::numeric_limits<float>::quiet_NaN(), -3.0f, std::numeric_limits<float>::infinity()}) {
        head.Start(clip.get(), start);
        EXPECT_TRUE(std::isfinite(head.NormalizedTime())) << start;
        EXPECT_TRUE(std::isfinite(head.PoseTime())) << start;
    }
    head.Advance(std::numeric_limits<float>::quiet_NaN(), crossed);
    EXPECT_TRUE(std::isfinite(head.PoseTime()));
}

TEST(AnimPlayhead, ParkingStopsWhereTheEventStandsAndDoesNotFireItAgain) {
    const auto clip = ClipWithEvents(false);
    ClipPlayhead head;
    head.Start(clip.get(), 0);
    std::vector<EventCrossing> crossed;
    head.Advance(0.8f, crossed);
    ASSERT_EQ(crossed.size(), 2u);
    // The step ended at 0.8, and parking on the second crossing moves the head back to Middle at
    // 0.5. Unlike a Start at that position, this leaves Middle already fired, so the next step to
    // 1.1 gives only End.
    head.ParkAt(crossed[1]);
    EXPECT_FLOAT_EQ(head.PoseTime(), 0.5f);
    EXPECT_EQ(Crossed(head, 0.6f), "End@0");
}

} // namespace
