/*
 * Tests a manager that collects requests by integer tag and runs the matching handlers when the
 * scheduler next updates. The fixture registers one handler per tag, and each logs its tag; a tick
 * empties the log, advances the scheduler by a sixtieth of a second and returns what ran. A test
 * can also set a hook that issues new requests from inside a running handler.
 */
#include "framework/core/TLExecuteMgr.h"

#include "framework/support/ScopedServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TLExecuteMgrTest : public ::testing::Test {
protected:
    static constexpr std::int32_t kTotal = 3;

    void SetUp() override {
        mgr.Init(kTotal);
        for (std::int32_t tag = 0; tag < kTotal; ++tag)
            mgr.RegisterHandler(tag, [this, tag] { OnRun(tag); });
    }

    void OnRun(std::int32_t tag) {
        calls.push_back(tag);
        // The tag is logged before the hook runs, so a hook that reads `calls.size()` finds its
        // own call already counted.
        if (onRun) onRun(tag);
    }

    std::vector<std::int32_t> Tick() {
        // Drops calls made outside the tick, such as immediate ones, so the result holds only what
        // this update ran.
        calls.clear();
        sched->Update(1.0f / 60);
        return calls;
    }

    ScopedSchedule sched; // outlives the manager registered with it
    TLExecuteMgr mgr;
    std::vector<std::int32_t> calls;
    std::function<void(std::int32_t)> onRun;
};

TEST_F(TLExecuteMgrTest, InitRegistersAPerFrameEntryOwnedByTheManager) {
    const TLBasicSchedule* entry = sched->GetSchedule(TLLoopHandler::Bind<&TLExecuteMgr::update>(&mgr), &mgr);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->type(), TLScheduleType::SCHEDULE);
    EXPECT_EQ(entry->priority(), 500);
    EXPECT_FALSE(entry->pasued());
}

TEST_F(TLExecuteMgrTest, RequestsWithinAFrameAreMergedIntoOneCallAtTheTick) {
    mgr.ExecuteHandler(1);
    mgr.ExecuteHandler(1);
    mgr.ExecuteHandler(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Tick(), (std::vector<std::int32_t>{1}));
    // The second tick shows that a request is used up by the run that serves it.
    EXPECT_TRUE(Tick().empty());
}

TEST_F(TLExecuteMgrTest, PendingTagsRunInAscendingOrder) {
    mgr.ExecuteHandler(2);
    mgr.ExecuteHandler(0);
    EXPECT_EQ(Tick(), (std::vector<std::int32_t>{0, 2}));
}

TEST_F(TLExecuteMgrTest, CancelledRequestCausesNoCall) {
    mgr.ExecuteHandler(0);
    mgr.CancelHandler(0);
    mgr.CancelHandler(0);
    EXPECT_TRUE(Tick().empty());
    mgr.ExecuteHandler(0);
    EXPECT_EQ(Tick(), (std::vector<std::int32_t>{0}));
}

TEST_F(TLExecuteMgrTest, RequestWithoutAHandlerIsDropped) {
    mgr.RemoveHandler(1);
    mgr.ExecuteHandler(1);
    // The handler is back before the tick, so an empty result means the request was dropped when
    // it was made, not when it came to be served.
    mgr.RegisterHandler(1, [this] { OnRun(1); });
    EXPECT_TRUE(Tick().empty());
}

TEST_F(TLExecuteMgrTest, HandlerRemovedAfterTheRequestIsNotCalled) {
    mgr.ExecuteHandler(1);
    mgr.RemoveHandler(1);
    EXPECT_TRUE(Tick().empty());
    EXPECT_FALSE(mgr.IsPending(1));
}

TEST_F(TLExecuteMgrTest, RegisterReplacesTheEarlierHandler) {
    int replaced = 0;
    mgr.RegisterHandler(0, [&] { ++replaced; });
    mgr.ExecuteHandler(0);
    // The fixture's handler would have logged tag 0; an empty log together with one count shows
    // that the new handler took its place.
    EXPECT_TRUE(Tick().empty());
    EXPECT_EQ(replaced, 1);
}

TEST_F(TLExecuteMgrTest, ImmediateCallRunsNowAndWithdrawsThePendingRequest) {
    mgr.ExecuteHandler(2);
    mgr.ExecuteImmediateHandler(2);
    EXPECT_EQ(calls, (std::vector<std::int32_t>{2}));
    EXPECT_TRUE(Tick().empty());
    mgr.RemoveHandler(2);
    mgr.ExecuteImmediateHandler(2); // no handler: nothing to call
    EXPECT_TRUE(calls.empty());
}

TEST_F(TLExecuteMgrTest, TagsOutsideTheRangeAreIgnored) {
    // Valid tags are 0 to 2, so `kTotal` is the first one past the end.
    for (std::int32_t tag : {-1, kTotal, 1000}) {
        mgr.RegisterHandler(tag, [] { FAIL(); });
        mgr.ExecuteHandler(tag);
        mgr.CancelHandler(tag);
        mgr.ExecuteImmediateHandler(tag);
        mgr.RemoveHandler(tag);
        EXPECT_FALSE(mgr.IsPending(tag));
    }
    EXPECT_TRUE(Tick().empty());
}

TEST_F(TLExecuteMgrTest, RequestsMadeByAHandlerDuringTheRun) {
    // A higher tag is served in the same run; its own tag and lower tags at the next tick,
    // never lost.
    onRun = [this](std::int32_t tag) {
        // Only the first call of tag 1 makes requests. In the second tick 0 runs before 1, so the
        // size is 2 when the hook sees tag 1 and the chain ends.
        if (tag != 1 || calls.size() > 1) return;
        mgr.ExecuteHandler(0);
        mgr.ExecuteHandler(1);
        mgr.ExecuteHandler(2);
    };
    mgr.ExecuteHandler(1);
    EXPECT_EQ(Tick(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(Tick(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_TRUE(Tick().empty());
}

} // namespace
