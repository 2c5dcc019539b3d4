/*
 * Builds a ticker whose tick is a single increment, leaving the virtual call as nearly the whole
 * cost.
 */
#include "app/bench/PlainTicker.h"

namespace bench {

namespace {

class CountingTicker : public PlainTicker {
public:
    void Tick() override { ++count_; }

private:
    int count_ = 0;
};

} // namespace

std::unique_ptr<PlainTicker> PlainTicker::MakeCounting() {
    return std::make_unique<CountingTicker>();
}

} // namespace bench
