#pragma once

#include <memory>

namespace bench {

// The floor of one virtual call. Its one implementation is defined in another file, out of the
// benchmarks' sight, so the compiler can neither inline the call nor devirtualise it speculatively
// into an increment: what is timed is a real indirect call, as the state machines make.
class PlainTicker {
public:
    virtual ~PlainTicker() = default;
    virtual void Tick() = 0;

    // A ticker that counts its ticks.
    static std::unique_ptr<PlainTicker> MakeCounting();
};

} // namespace bench
