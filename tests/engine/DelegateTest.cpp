/*
 * Checks that two delegates are equal only when both object and method match, and that a multicast
 * list uses this equality to find the entry to remove while keeping call order and duplicates.
 */
#include "engine/core/Delegate.h"
#include "engine/core/MulticastDelegate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Counter {
    int calls = 0;
    void Tick(float) { ++calls; }
    void Other(float) {}
};

TEST(Delegate, EqualWhenSameObjectAndMethod) {
    Counter a, b;
    using D = engine::Delegate<void(float)>;
    EXPECT_EQ(D::Bind<&Counter::Tick>(&a), D::Bind<&Counter::Tick>(&a));
    EXPECT_FALSE(D::Bind<&Counter::Tick>(&a) == D::Bind<&Counter::Tick>(&b));
    EXPECT_FALSE(D::Bind<&Counter::Tick>(&a) == D::Bind<&Counter::Other>(&a));
    D::Bind<&Counter::Tick>(&a)(0.5f);
    EXPECT_EQ(a.calls, 1);
}

TEST(MulticastDelegate, RunsInRegistrationOrderAndTwiceWhenAddedTwice) {
    std::vector<int> order;
    auto first = [&order] { order.push_back(1); };
    auto second = [&order] { order.push_back(2); };
    engine::MulticastDelegate<> list;
    using D = engine::Delegate<void()>;
    list.Add(D::FromCallable(&first));
    list.Add(D::FromCallable(&second));
    list.Add(D::FromCallable(&first));
    list.Invoke();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
    // A delegate built anew from the same address matches. With 1, 2, 1 registered, the last match
    // goes and leaves 1, 2; taking the first would leave 2, 1.
    list.Remove(D::FromCallable(&first));
    order.clear();
    list.Invoke();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

} // namespace
