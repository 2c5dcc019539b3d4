/*
 * Tests KHAnalysis, which hands analytics events to the one adapter given to Init and drops them
 * while there is none. Init takes ownership of the adapter, so the recording adapter writes into a
 * list owned by the fixture, where the events can be read after the adapter has been handed over
 * or removed. The last test covers an adapter that is removed while it is still handling an event.
 */
#include "sdk/KHAnalysis.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Received {
    std::string eventID;
    std::optional<AnalysisParameters> parameters;
};

class RecordingAdapter : public IAnalysisAdapter {
public:
    explicit RecordingAdapter(std::vector<Received>& received) : m_received(received) {}
    void CustomEvent(const std::string& eventID,
                     const std::optional<AnalysisParameters>& parameters) override {
        // The event is stored before the hook runs, so it is counted even when the hook removes
        // this adapter.
        m_received.push_back({eventID, parameters});
        if (onEvent) onEvent();
    }
    std::function<void()> onEvent;

private:
    std::vector<Received>& m_received;
};

class KHAnalysisTest : public testing::Test {
protected:
    // Must run before received_ is destroyed, since the static KHAnalysis may still hold an
    // adapter that refers to it.
    void TearDown() override { KHAnalysis::Init(nullptr); }
    std::vector<Received> received_;
};

TEST_F(KHAnalysisTest, DropsEventsWhileNoAdapterIsSet) {
    EXPECT_FALSE(KHAnalysis::HasAdapter());
    EXPECT_NO_THROW(KHAnalysis::CustomEvent("level"));
    auto adapter = std::make_unique<RecordingAdapter>(received_);
    KHAnalysis::Init(std::move(adapter));
    KHAnalysis::Init(nullptr);
    KHAnalysis::CustomEvent("after removal");
    EXPECT_TRUE(received_.empty());
}

TEST_F(KHAnalysisTest, ForwardsTheEventAndItsParametersToTheAdapter) {
    KHAnalysis::Init(std::make_unique<RecordingAdapter>(received_));
    EXPECT_TRUE(KHAnalysis::HasAdapter());
    KHAnalysis::CustomEvent("解锁关卡 s1");
    KHAnalysis::CustomEvent("shop",
                            AnalysisParameters{{"item", std::string("key")}, {"count", std::int64_t{2}}});
    ASSERT_EQ(received_.size(), 2u);
    EXPECT_EQ(received_[0].eventID, "解锁关卡 s1");
    // An event sent without parameters arrives as an empty optional, not as an empty map, so an
    // adapter can tell the two apart.
    EXPECT_FALSE(received_[0].parameters);
    ASSERT_TRUE(received_[1].parameters);
    EXPECT_EQ(std::get<std::string>(received_[1].parameters->at("item")), "key");
    EXPECT_EQ(std::get<std::int64_t>(received_[1].parameters->at("count")), 2);
}

TEST_F(KHAnalysisTest, AnAdapterMayReplaceItselfFromInsideAnEvent) {
    auto adapter = std::make_unique<RecordingAdapter>(received_);
    // Calls Init while CustomEvent is still running. The first event must finish normally and the
    // second must find no adapter, which leaves one record.
    adapter->onEvent = [] { KHAnalysis::Init(nullptr); };
    KHAnalysis::Init(std::move(adapter));
    KHAnalysis::CustomEvent("once");
    KHAnalysis::CustomEvent("dropped");
    ASSERT_EQ(received_.size(), 1u);
    EXPECT_EQ(received_[0].eventID, "once");
}

} // namespace
