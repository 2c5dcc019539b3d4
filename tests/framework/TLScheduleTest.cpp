#include "framework/core/TLSchedule.h"
#include "framework/core/TLScheduleRender.h"
#include "framework/support/ScopedServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A scheduler client: records its calls and may act on the scheduler from inside them.
struct Probe : TLIdentity {
    Probe(Log& into, std::string label) : log(&into), name(std::move(label)) {}

    void Tick(float dlt) {
        ++calls;
        lastDlt = dlt;
        log->push_back(name);
        if (onTick) onTick();
    }
    void Other(float) { log->push_back(name + ".other"); }
    void Third(float) { log->push_back(name + ".third"); }
    TLLoopHandler Handler() { return TLLoopHandler::Bind<&Probe::Tick>(this); }

    Log* log;
    std::string name;
    int calls = 0;
    float lastDlt = -1;
    std::function<void()> onTick;
};

class TLScheduleTest : public ::testing::Test {
protected:
    Log Tick(float dlt = 0.125f) {
        log.clear();
        sched->Update(dlt);
        return log;
    }

    ScopedSchedule sched;
    Log log;
    Probe a{log, "a"}, b{log, "b"}, c{log, "c"}, d{log, "d"};
};

TEST_F(TLScheduleTest, RunsInAscendingPriorityWhateverTheAddOrder) {
    sched->AddScheduleRender(a.Handler(), &a, false);
    sched->AddScheduleTimer(b.Handler(), &b, 0, false);
    sched->AddScheduleEntry(c.Handler(), &c, false);
    sched->AddScheduleEntry(d.Handler(), &d, 700, false);
    EXPECT_EQ(Tick(), (Log{"c", "d", "b", "a"}));
    EXPECT_EQ(Tick(), (Log{"c", "d", "b", "a"}));
}

TEST_F(TLScheduleTest, DefaultPrioritiesAndRenderPriorityIsFixed) {
    sched->AddScheduleEntry(a.Handler(), &a, false);
    sched->AddScheduleTimer(b.Handler(), &b, 1, false);
    sched->AddScheduleRender(c.Handler(), &c, false);
    sched->AddScheduleEntry(d.Handler(), &d, 4999, false);
    EXPECT_EQ(sched->GetSchedule(a.Handler(), &a)->priority(), 500);
    EXPECT_EQ(sched->GetSchedule(b.Handler(), &b)->priority(), 1000);
    EXPECT_EQ(sched->GetSchedule(c.Handler(), &c)->priority(), TLScheduleRender::RENDER_PRIORITY);
    EXPECT_EQ(sched->GetSchedule(c.Handler(), &c)->type(), TLScheduleType::RENDER);
    EXPECT_EQ(Tick(), (Log{"a", "d", "c"}));
}

TEST_F(TLScheduleTest, EntriesTakeConsecutiveProcessWideIds) {
    const std::int32_t before = TLBasicSchedule::Schedule_ID;
    sched->AddScheduleEntry(a.Handler(), &a, false);
    sched->AddScheduleTimer(b.Handler(), &b, 1, false);
    EXPECT_EQ(sched->GetSchedule(a.Handler(), &a)->ID(), before + 1);
    EXPECT_EQ(sched->GetSchedule(b.Handler(), &b)->ID(), before + 2);
    EXPECT_GE(before + 1, 1);
}

TEST_F(TLScheduleTest, CallbackReceivesTheFrameTime) {
    sched->AddScheduleEntry(a.Handler(), &a, false);
    Tick(0.25f);
    EXPECT_EQ(a.lastDlt, 0.25f);
}

TEST_F(TLScheduleTest, AddingTheSamePairAgainOnlyUpdatesThePausedFlag) {
    sched->AddScheduleEntry(a.Handler(), &a, 800, false);
    sched->AddScheduleEntry(a.Handler(), &a, 100, true);
    sched->AddScheduleRender(a.Handler(), &a, true);
    ASSERT_EQ(sched->Count(), 1u);
    const TLBasicSchedule* entry = sched->GetSchedule(a.Handler(), &a);
    EXPECT_TRUE(entry->pasued());
    EXPECT_EQ(entry->priority(), 800);
    EXPECT_EQ(entry->type(), TLScheduleType::SCHEDULE);
    EXPECT_TRUE(Tick().empty());
}

TEST_F(TLScheduleTest, SameCallbackUnderTwoTargetsIsTwoEntries) {
    sched->AddScheduleEntry(a.Handler(), &a, false);
    sched->AddScheduleEntry(a.Handler(), &b, false);
    EXPECT_EQ(sched->Count(), 2u);
    EXPECT_EQ(Tick(), (Log{"a", "a"}));
}

TEST_F(TLScheduleTest, TimerRequestForAPerFrameEntryIsIgnored) {
    sched->AddScheduleEntry(a.Handler(), &a, false);
    sched->AddScheduleTimer(a.Handler(), &a, 10, 0, 1, 2000, true);
    const TLBasicSchedule* entry = sched->GetSchedule(a.Handler(), &a);
    EXPECT_EQ(entry->type(), TLScheduleType::SCHEDULE);
    EXPECT_EQ(entry->priority(), 500);
    EXPECT_FALSE(entry->pasued());
    EXPECT_EQ(Tick(), (Log{"a"}));
}

TEST_F(TLScheduleTest, PausedEntriesAreSkippedUntilResumed) {
    sched->AddScheduleEntry(a.Handler(), &a, true);
    sched->AddScheduleEntry(b.Handler(), &b, false);
    EXPECT_EQ(Tick(), (Log{"b"}));
    sched->ResumeShcedule(a.Handler(), &a);
    sched->PauseShcedule(b.Handler(), &b);
    EXPECT_EQ(Tick(), (Log{"a"}));
}

TEST_F(TLScheduleTest, UnknownPairsAreIgnored) {
    sched->PauseShcedule(a.Handler(), &a);
    sched->ResumeShcedule(a.Handler(), &a);
    sched->RemoveSchedule(a.Handler(), &a);
    sched->RemoveAllSchedule(&a);
    sched->AddScheduleEntry(a.Handler(), &a, false);
    sched->RemoveSchedule(a.Handler(), &b);
    sched->RemoveSchedule(TLLoopHandler::Bind<&Probe::Other>(&a), &a);
    EXPECT_EQ(Tick(), (Log{"a"}));
    EXPECT_EQ(sched->TargetCount(), 1u);
}

TEST_F(TLScheduleTest, PauseAndResumeOfAMarkedEntryHaveNoEffect) {
    sched->AddScheduleEntry(a.Handler(), &a, false);
    sched->AddScheduleEntry(b.Handler(), &b, true);
    sched->RemoveSchedule(a.Handler(), &a);
    sched->RemoveSchedule(b.Handler(), &b);
    sched->PauseShcedule(a.Handler(), &a);
    sched->ResumeShcedule(b.Handler(), &b);
    EXPECT_FALSE(sched->GetSchedule(a.Handler(), &a)->pasued());
    EXPECT_TRUE(sched->GetSchedule(b.Handler(), &b)->pasued());
}

TEST_F(TLScheduleTest, RemovalTakesEffectAtTheEndOfTheTick) {
    sched->AddScheduleEntry(a.Handler(), &a, false);
    sched->RemoveSchedule(a.Handler(), &a);
    EXPECT_NE(sched->GetSchedule(a.Handler(), &a), nullptr);
    EXPECT_TRUE(Tick().empty());
    EXPECT_EQ(sched->GetSchedule(a.Handler(), &a), nullptr);
    EXPECT_EQ(sched->Count(), 0u);
    EXPECT_EQ(sched->TargetCount(), 0u);
}

TEST_F(TLScheduleTest, SelfRemovalFinishesTheCallAndStopsFurtherCalls) {
    bool ranToEnd = false;
    a.onTick = [&] {
        sched->RemoveSchedule(a.Handler(), &a);
        ranToEnd = true;
    };
    sched->AddScheduleEntry(a.Handler(), &a, false);
    sched->AddScheduleEntry(b.Handler(), &b, 600, false);
    EXPECT_EQ(Tick(), (Log{"a", "b"}));
    EXPECT_TRUE(ranToEnd);
    EXPECT_EQ(Tick(), (Log{"b"}));
    EXPECT_EQ(sched->Count(), 1u);
}

TEST_F(TLScheduleTest, SelfRemovalThenReAddInTheSameTickCancelsTheRemoval) {
    a.onTick = [&] {
        sched->RemoveSchedule(a.Handler(), &a);
        sched->AddScheduleEntry(a.Handler(), &a, false);
    };
    sched->AddScheduleEntry(a.Handler(), &a, false);
    Tick();
    EXPECT_EQ(Tick(), (Log{"a"}));
    EXPECT_EQ(sched->Count(), 1u);
}

TEST_F(TLScheduleTest, RemovingAnEntryNotYetReachedSkipsIt) {
    a.onTick = [&] { sched->RemoveSchedule(b.Handler(), &b); };
    sched->AddScheduleEntry(a.Handler(), &a, 100, false);
    sched->AddScheduleEntry(b.Handler(), &b, 200, false);
    EXPECT_EQ(Tick(), (Log{"a"}));
    EXPECT_EQ(sched->Count(), 1u);
}

TEST_F(TLScheduleTest, PausingAnEntryNotYetReachedSkipsItFromThisTickOn) {
    sched->AddScheduleEntry(a.Handler(), &a, 100, false);
    sched->AddScheduleEntry(b.Handler(), &b, 200, false);
    EXPECT_EQ(Tick(), (Log{"a", "b"}));
    EXPECT_EQ(Tick(), (Log{"a", "b"}));
    a.onTick = [&] { sched->PauseShcedule(b.Handler(), &b); };
    EXPECT_EQ(Tick(), (Log{"a"}));
    a.onTick = nullptr;
    EXPECT_EQ(Tick(), (Log{"a"}));
    sched->ResumeShcedule(b.Handler(), &b);
    EXPECT_EQ(Tick(), (Log{"a", "b"}));
}

TEST_F(TLScheduleTest, EntryAddedDuringTheTickFirstRunsNextTickAtItsPriority) {
    b.onTick = [&] { sched->AddScheduleEntry(a.Handler(), &a, false); };
    sched->AddScheduleEntry(b.Handler(), &b, 1000, false);
    EXPECT_EQ(Tick(), (Log{"b"}));
    EXPECT_EQ(Tick(), (Log{"a", "b"}));
}

TEST_F(TLScheduleTest, TickingAgainFromACallbackIsIgnored) {
    a.onTick = [&] { sched->Update(0.125f); };
    sched->AddScheduleEntry(a.Handler(), &a, false);
    sched->AddScheduleEntry(b.Handler(), &b, 600, false);
    EXPECT_EQ(Tick(), (Log{"a", "b"}));
    EXPECT_EQ(Tick(), (Log{"a", "b"}));
}

TEST_F(TLScheduleTest, RemoveAllScheduleDropsEveryEntryOfTheTarget) {
    sched->AddScheduleEntry(TLLoopHandler::Bind<&Probe::Other>(&a), &a, false);
    sched->AddScheduleTimer(TLLoopHandler::Bind<&Probe::Third>(&a), &a, 0, false);
    sched->AddScheduleRender(a.Handler(), &a, false);
    sched->AddScheduleEntry(b.Handler(), &b, 600, false);
    EXPECT_EQ(Tick(), (Log{"a.other", "b", "a.third", "a"}));
    sched->RemoveAllSchedule(&a);
    EXPECT_EQ(sched->TargetCount(), 2u);
    EXPECT_EQ(Tick(), (Log{"b"}));
    EXPECT_EQ(sched->TargetCount(), 1u);
    EXPECT_EQ(sched->Count(), 1u);
}

TEST_F(TLScheduleTest, AnOwnerThatDiesIsNotCalledAgainAndLeavesAtTheEndOfTheTick) {
    auto gone = std::make_unique<Probe>(log, "gone");
    sched->AddScheduleEntry(gone->Handler(), gone.get(), false);
    sched->AddScheduleTimer(TLLoopHandler::Bind<&Probe::Other>(gone.get()), gone.get(), 0, false);
    sched->AddScheduleEntry(a.Handler(), &a, false);
    EXPECT_EQ(Tick(), (Log{"a", "gone", "gone.other"}));
    gone.reset();
    EXPECT_EQ(Tick(), (Log{"a"}));
    EXPECT_EQ(sched->Count(), 1u);
    EXPECT_EQ(sched->TargetCount(), 1u);
}

TEST_F(TLScheduleTest, RemoveAllScheduleFromACallbackSkipsTheTargetsLaterEntries) {
    a.onTick = [&] { sched->RemoveAllSchedule(&a); };
    sched->AddScheduleEntry(a.Handler(), &a, false);
    sched->AddScheduleRender(TLLoopHandler::Bind<&Probe::Other>(&a), &a, false);
    EXPECT_EQ(Tick(), (Log{"a"}));
    EXPECT_EQ(sched->TargetCount(), 0u);
}

TEST_F(TLScheduleTest, ReAddingAfterRemoveAllKeepsTheTargetIndexed) {
    sched->AddScheduleEntry(a.Handler(), &a, false);
    sched->AddScheduleEntry(TLLoopHandler::Bind<&Probe::Other>(&a), &a, false);
    sched->RemoveAllSchedule(&a);
    sched->AddScheduleEntry(a.Handler(), &a, false);
    Tick();
    EXPECT_EQ(Tick(), (Log{"a"}));
    EXPECT_EQ(sched->TargetCount(), 1u);
}

// Timers: step sizes are exact binary fractions so that accumulated sums are exact.
struct TimerCase {
    const char* name;
    float interval, delay;
    std::int32_t repeat;
    float dlt;
    int ticks;
    std::vector<int> fireTicks;
    bool removed;
};

class TLScheduleTimerTest : public TLScheduleTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TLScheduleTimerTest, FiresOnTheExpectedTicks) {
    const TimerCase& tc = GetParam();
    sched->AddScheduleTimer(a.Handler(), &a, tc.interval, tc.delay, tc.repeat, 1000, false);
    std::vector<int> fired;
    for (int tick = 1; tick <= tc.ticks; ++tick) {
        if (!Tick(tc.dlt).empty()) fired.push_back(tick);
    }
    EXPECT_EQ(fired, tc.fireTicks);
    EXPECT_EQ(sched->GetSchedule(a.Handler(), &a) == nullptr, tc.removed);
    if (!fired.empty()) {
        EXPECT_EQ(a.lastDlt, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TLScheduleTimerTest,
    ::testing::Values(
        TimerCase{"OneShotAfterDelay", 0, 0.5f, 1, 0.125f, 10, {4}, true},
        TimerCase{"OneShotWithoutDelayFiresAtOnce", 0, 0, 1, 0.125f, 5, {1}, true},
        TimerCase{"IntervalZeroForeverRunsEveryTickEvenWithoutTime", 0, 0, -1, 0, 3, {1, 2, 3}, false},
        TimerCase{"ForeverInterval", 0.25f, 0, 0, 0.125f, 6, {2, 4, 6}, false},
        TimerCase{"NoCatchingUpOnALongFrame", 0.25f, 0, -1, 1.0f, 3, {1, 2, 3}, false},
        // The delayed call keeps the time accumulated before it: 0.375 s, then 5 ticks to 1 s.
        TimerCase{"CountedWithDelay", 1, 0.5f, 3, 0.125f, 30, {4, 9, 17}, true},
        TimerCase{"ForeverWithDelay", 0.5f, 0.25f, 0, 0.125f, 9, {2, 5, 9}, false},
        TimerCase{"CountedWithoutDelay", 0.25f, 0, 2, 0.125f, 10, {2, 4}, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TLScheduleTest, CountedTimerAtTenthSecondTicks) {
    // 0.1 is not exact in binary: sums may reach a threshold one tick late.
    sched->AddScheduleTimer(a.Handler(), &a, 1, 0.5f, 3, 1000, false);
    std::vector<int> fired;
    for (int tick = 1; tick <= 40; ++tick) {
        if (!Tick(0.1f).empty()) fired.push_back(tick);
    }
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_NEAR(fired[0], 5, 1);
    EXPECT_NEAR(fired[1] - fired[0], 6, 1);
    EXPECT_NEAR(fired[2] - fired[1], 10, 1);
    EXPECT_EQ(sched->Count(), 0u);
}

TEST_F(TLScheduleTest, PausedTimerDoesNotAccumulateTime) {
    sched->AddScheduleTimer(a.Handler(), &a, 0.5f, true);
    for (int i = 0; i < 10; ++i)
        Tick(0.125f);
    sched->ResumeShcedule(a.Handler(), &a);
    EXPECT_TRUE(Tick(0.125f).empty());
    EXPECT_TRUE(Tick(0.25f).empty());
    EXPECT_EQ(Tick(0.125f), (Log{"a"}));
}

TEST_F(TLScheduleTest, OneShotTimerReArmedFromItsCallbackStays) {
    int rearms = 1;
    a.onTick = [&] {
        if (rearms-- > 0) sched->AddScheduleTimer(a.Handler(), &a, 0, 0.25f, 1, 1000, false);
    };
    sched->AddScheduleTimer(a.Handler(), &a, 0, 0.25f, 1, 1000, false);
    std::vector<int> fired;
    for (int tick = 1; tick <= 8; ++tick) {
        if (!Tick(0.125f).empty()) fired.push_back(tick);
    }
    EXPECT_EQ(fired, (std::vector<int>{2, 4}));
    EXPECT_EQ(sched->Count(), 0u);
}

TEST_F(TLScheduleTest, ReAddingATimerReArmsItAndCancelsItsRemoval) {
    sched->AddScheduleTimer(a.Handler(), &a, 0.5f, false);
    Tick(0.25f);
    sched->RemoveSchedule(a.Handler(), &a);
    sched->AddScheduleTimer(a.Handler(), &a, 0.5f, false);
    EXPECT_TRUE(Tick(0.25f).empty()); // elapsed was reset by the re-arm
    EXPECT_EQ(Tick(0.25f), (Log{"a"}));
}

TEST_F(TLScheduleTest, ReAddingATimerWithAnotherPriorityReordersIt) {
    sched->AddScheduleTimer(a.Handler(), &a, 0, false);
    sched->AddScheduleEntry(b.Handler(), &b, 1500, false);
    EXPECT_EQ(Tick(), (Log{"a", "b"}));
    sched->AddScheduleTimer(a.Handler(), &a, 0, 2000, false);
    EXPECT_EQ(Tick(), (Log{"b", "a"}));
}

} // namespace
